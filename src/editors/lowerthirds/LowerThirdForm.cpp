#include "editors/lowerthirds/LowerThirdForm.h"

namespace ryx {

struct LowerThirdForm::State {
    int thumbnailRedraws = 0;
};

LowerThirdForm::LowerThirdForm(const LowerThird& lowerThird, QWidget* parent, const QList<ContentTemplate>&)
    : QDialog(parent), lowerThird(lowerThird), state(std::make_shared<State>())
{
}

LowerThirdForm::~LowerThirdForm() = default;

int LowerThirdForm::thumbnailRedraws() const
{
    return state->thumbnailRedraws;
}

} // namespace ryx
