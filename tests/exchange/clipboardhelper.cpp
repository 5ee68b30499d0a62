// Another program on the same X server, for the real-clipboard test: it puts a text on the
// clipboard (as a spreadsheet does) or reads what the clipboard offers (as a spreadsheet or a
// word processor does).
//   clipboardhelper offer FILE   puts FILE's text on the clipboard, prints "ready", and ends
//                                when another program takes the clipboard (or after a minute)
//   clipboardhelper read TYPE    prints the clipboard's data of that MIME type

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (arguments.at(1) == QLatin1String("read")) {
        const QMimeData* data = clipboard->mimeData();
        const QByteArray bytes = data ? data->data(arguments.at(2)) : QByteArray();
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
        return 0;
    }
    QFile file(arguments.at(2));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    clipboard->setText(QString::fromUtf8(file.readAll()));
    QObject::connect(clipboard, &QClipboard::dataChanged, &app, [] {
        if (!QGuiApplication::clipboard()->ownsClipboard())
            QGuiApplication::quit();
    });
    QTimer::singleShot(60000, &app, &QGuiApplication::quit);
    std::puts("ready");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
