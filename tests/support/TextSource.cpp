// Another program's text field, for the user-level session to drag text from
// into the window: a plain QPlainTextEdit, as many programs' multi-line fields
// are, whose drags offer the text to be moved, at the place given, holding the
// text given with all of it selected. Every change of its text is printed, one
// line each, with line breaks and tabs as \n and \t, so that the session reads
// what a drop left at the source.
// Usage: znakomer_text_source X Y TEXT   (TEXT may hold \n and \t)

#include <QApplication>
#include <QPlainTextEdit>
#include <QString>

#include <cstdio>

namespace {

QString Unescaped(QString text) {
    return text.replace(QLatin1String("\\n"), QLatin1String("\n"))
        .replace(QLatin1String("\\t"), QLatin1String("\t"));
}

QString Escaped(QString text) {
    return text.replace(u'\n', QLatin1String("\\n")).replace(u'\t', QLatin1String("\\t"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s X Y TEXT\n", argv[0]);
        return 2;
    }
    QPlainTextEdit field;
    field.setWindowTitle(QStringLiteral("Text source"));
    field.setPlainText(Unescaped(QString::fromUtf8(argv[3])));
    field.selectAll();
    field.setGeometry(QString::fromUtf8(argv[1]).toInt(), QString::fromUtf8(argv[2]).toInt(), 300,
                      60);
    const auto print = [&field] {
        std::printf("%s\n", Escaped(field.toPlainText()).toUtf8().constData());
        std::fflush(stdout);
    };
    QObject::connect(&field, &QPlainTextEdit::textChanged, print);
    print();
    field.show();
    return application.exec();
}
