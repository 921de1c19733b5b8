#include "panels/PanelTestSupport.h"

#include "workspaces/edit/EditWorkspace.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

class EditWorkspaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { paneltest::useApplicationNames(); }
    void builds()
    {
        auto engine = paneltest::freshEngine();
        EditWorkspace workspace(engine.get());
        QCOMPARE(workspace.objectName(), u"EditRoot"_s);
    }
};

QTEST_MAIN(EditWorkspaceTest)
#include "tst_editworkspace.moc"
