// Fonts as the Qt driver reads them back from the widgets and Qt's font database.

#include "driver/Driver.h"

#include "platform/qt/NativeWidget.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace driver {

TShownFont ShownFont(const TControl* control) {
    QWidget* widget = platform::qt::MadeWidget(control);
    if (!widget) {
        ADD_FAILURE() << "the control has no widget";
        return {};
    }
    QFont font = widget->font();
    // A rich field's text has the widget's font where its own format says nothing else.
    if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        QTextCursor text(rich->document());
        text.select(QTextCursor::Document);
        font = text.charFormat().font().resolve(rich->document()->defaultFont());
    }
    const QFontInfo drawn(font);
    return {font.family().toStdString(), drawn.family().toStdString(),
            font.pixelSize() > 0 ? font.pixelSize() : drawn.pixelSize(), font.bold()};
}

bool IsInstalledFace(const std::string& face) {
    return QFontDatabase::hasFamily(QString::fromStdString(face));
}

std::string AnInstalledFace() {
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? std::string() : families.first().toStdString();
}

} // namespace driver
