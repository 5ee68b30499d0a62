// Inputs in other encodings become UTF-8 through the system's conversion library, piece by
// piece however the pieces cut the characters; text that is not of its encoding stops the
// reading at the right line. The bytes to convert come from elsewhere than the library under
// test: Qt's own UTF-16 encoders, and for the legacy code pages bytes written out here (Qt for
// Windows has no converter for them).

#include "csvreader.h"
#include "decodedtext.h"
#include "piecebytes.h"
#include "textencoding.h"

#include <QStringEncoder>
#include <QTest>

#include <string>

using namespace brovin::batch;

namespace {

const QString kText = QStringLiteral("Участок;Дата;Пораженность\nПоле №3 «север»;12.6;5\n");
// KOI8-R has no "№" or guillemets.
const QString kPlainText = QStringLiteral("Участок;Дата;Пораженность\nПоле 3 север;12.6;5\n");
// kText in windows-1251, and kPlainText in KOI8-R.
const QByteArray kWindows1251 = "\xD3\xF7\xE0\xF1\xF2\xEE\xEA;\xC4\xE0\xF2\xE0;"
                                "\xCF\xEE\xF0\xE0\xE6\xE5\xED\xED\xEE\xF1\xF2\xFC\n"
                                "\xCF\xEE\xEB\xE5 \xB9"
                                "3 \xAB\xF1\xE5\xE2\xE5\xF0\xBB;12.6;5\n";
const QByteArray kKoi8R = "\xF5\xDE\xC1\xD3\xD4\xCF\xCB;\xE4\xC1\xD4\xC1;"
                          "\xF0\xCF\xD2\xC1\xD6\xC5\xCE\xCE\xCF\xD3\xD4\xD8\n"
                          "\xF0\xCF\xCC\xC5 3 \xD3\xC5\xD7\xC5\xD2;12.6;5\n";

QByteArray encoded(const char* encoding, const QString& text)
{
    QStringEncoder encoder(encoding);
    return encoder(text);
}

// The whole text a DecodedText gives, read through a CSV reader's buffer sizes.
struct Decoded
{
    QString text;
    QString problem;
    std::int64_t line = 0; // where the CSV reading stopped
};

Decoded decode(const QByteArray& bytes, const std::string& encoding, std::size_t step)
{
    PieceBytes source(bytes, step);
    DecodedText text(source, encoding);
    CsvReader reader(text, '\t'); // no tab in the texts: every line is one field
    CsvRecord record;
    QStringList lines;
    while (reader.next(record))
        lines << QString::fromStdString(std::string(record.field(0)));
    Decoded decoded;
    decoded.text = lines.join(u'\n');
    decoded.problem = QString::fromStdString(text.problem().value_or(std::string()));
    decoded.line = reader.line();
    return decoded;
}

} // namespace

class TestTextEncoding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void converted_data();
    void converted();
    void notTextOfTheEncoding_data();
    void notTextOfTheEncoding();
    void encodingNames_data();
    void encodingNames();
};

void TestTextEncoding::converted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding"); // as given with --encoding
    QTest::addColumn<QString>("read");     // the encoding DecodedText names
    QTest::addColumn<QString>("text");

    const QByteArray utf16Le = QByteArray("\xFF\xFE", 2) + encoded("UTF-16LE", kText);
    const QByteArray utf16Be = QByteArray("\xFE\xFF", 2) + encoded("UTF-16BE", kText);
    // clang-format off
    QTest::newRow("UTF-8") << kText.toUtf8() << "" << "UTF-8" << kText;
    QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + kText.toUtf8() << "" << "UTF-8" << kText;
    QTest::newRow("UTF-16 little endian with a byte order mark") << utf16Le << "" << "UTF-16LE" << kText;
    QTest::newRow("UTF-16 big endian with a byte order mark") << utf16Be << "" << "UTF-16BE" << kText;
    QTest::newRow("the byte order mark before --encoding") << utf16Le << "windows-1251" << "UTF-16LE" << kText;
    QTest::newRow("windows-1251") << kWindows1251 << "windows-1251" << "windows-1251" << kText;
    QTest::newRow("KOI8-R, name in any case") << kKoi8R << "Koi8-R" << "Koi8-R" << kPlainText;
    QTest::newRow("UTF-8 named") << kText.toUtf8() << "utf8" << "UTF-8" << kText;
    // clang-format on
}

void TestTextEncoding::converted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, read);
    QFETCH(QString, text);

    const QString expected = text.trimmed();
    // Pieces of every size up to a few characters, and the whole at once.
    for (const std::size_t step : {1, 2, 3, 5, 7, 1 << 20}) {
        const Decoded decoded = decode(bytes, encoding.toStdString(), step);
        QCOMPARE(decoded.text, expected);
        QCOMPARE(decoded.problem, QString());
    }
    PieceBytes source(bytes, 3);
    DecodedText decoded(source, encoding.toStdString());
    QVERIFY(!decoded.peek().empty());
    QCOMPARE(QString::fromStdString(decoded.encodingName()), read);
}

void TestTextEncoding::notTextOfTheEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("before"); // the text given before the reading stopped

    // clang-format off
    QTest::newRow("windows-1251 read as UTF-8")
        << QByteArray("a\nb\n\xCF\xEE\xEB\xE5\n") << "" << "not UTF-8 text" << 3 << "a\nb";
    QTest::newRow("UTF-8 cut off at the end")
        << QByteArray("a\nb\xD0", 5) << "" << "not UTF-8 text" << 2 << "a\nb";
    QTest::newRow("a surrogate written in UTF-8")
        << QByteArray("a\n\xED\xA0\x80\n", 6) << "" << "not UTF-8 text" << 2 << "a";
    QTest::newRow("an unpaired surrogate in UTF-16")
        << QByteArray("\xFF\xFE" "a\0\n\0\x00\xD8" "b\0", 10) << "" << "not UTF-16LE text" << 2 << "a";
    QTest::newRow("UTF-16 with an odd byte at the end")
        << QByteArray("\xFF\xFE" "a\0\n\0b", 7) << "" << "not UTF-16LE text" << 2 << "a";
    // clang-format on
}

void TestTextEncoding::notTextOfTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, problem);
    QFETCH(int, line);
    QFETCH(QString, before);

    for (const std::size_t step : {1, 2, 1 << 20}) {
        const Decoded decoded = decode(bytes, encoding.toStdString(), step);
        QCOMPARE(decoded.problem, problem);
        QCOMPARE(decoded.line, line);
        QCOMPARE(decoded.text, before);
    }
}

void TestTextEncoding::encodingNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");

    QTest::newRow("windows-1251") << "windows-1251" << true;
    QTest::newRow("CP1251") << "CP1251" << true;
    QTest::newRow("koi8-r") << "koi8-r" << true;
    QTest::newRow("UTF-16LE") << "UTF-16LE" << true;
    QTest::newRow("utf8") << "utf8" << true;
    QTest::newRow("no such encoding") << "windows-9999x" << false;
}

void TestTextEncoding::encodingNames()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QCOMPARE(isKnownEncoding(name.toStdString()), known);
}

QTEST_GUILESS_MAIN(TestTextEncoding)
#include "test_textencoding.moc"
