#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace ryx::test {

// Stands in for a finished catalogue: every text of the program's own classes comes back
// between « and », so a lookup that compares a shown text with the English one misses.
// Qt's own texts are left alone. Installed for the object's lifetime.
class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    static QString marked(const QString& source) { return QStringLiteral("«") + source + QStringLiteral("»"); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (!context || !QByteArrayView(context).startsWith("ryx::"))
            return {};
        return marked(QString::fromUtf8(source));
    }
};

} // namespace ryx::test
