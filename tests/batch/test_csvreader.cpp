/*
 * Checks that CsvReader turns bytes into numbered records of fields: line endings, quoting, the
 * byte order mark, blank lines, and the problems it reports while still reading on. The same
 * records are required whether the reader gets the whole text as one view, the text in small
 * pieces, a file read through its 1 MiB buffer, or a source seeked to a record's offset. readAll
 * is the shared step: it drains a reader into "line: fields" strings and can collect each record's
 * offset, which the restart test feeds back into new readers. Two tests push the kLongestRecord
 * and kMostFields limits.
 */
#include "csvreader.h"
#include "piecebytes.h"

#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <string>

using namespace brovin;

using namespace brovin::batch;

// Lets the Problem enum be a QTest column type; addColumn and QFETCH need a registered metatype.
Q_DECLARE_METATYPE(brovin::batch::CsvRecord::Problem)

namespace {

// Every record as "line: field|field|...", blank lines as "line: (blank)".
QStringList readAll(CsvReader& reader, QList<qint64>* offsets = nullptr)
{
    QStringList out;
    CsvRecord record;
    // The same record is passed to every next() call, so each field is copied into a QString
    // before the loop asks for the next record.
    while (reader.next(record)) {
        QStringList fields;
        for (std::size_t i = 0; i < record.size(); ++i)
            fields << QString::fromStdString(std::string(record.field(i)));
        out << QString::number(record.line()) + QStringLiteral(": ") +
                   (record.isBlankLine() ? QStringLiteral("(blank)") : fields.join(u'|'));
        if (offsets)
            *offsets << record.offset();
    }
    return out;
}

} // namespace

class TestCsvReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void records_data();
    void records();
    // Shares the rows of records_data, so reading in pieces is held to exactly the records the
    // whole-text read gives.
    void recordsInAnyPieces_data() { records_data(); }
    void recordsInAnyPieces();
    void problems_data();
    void problems();
    void recordsAcrossBufferBoundaries_data();
    void recordsAcrossBufferBoundaries();
    void overlongLineIsCutButReadPast();
    void tooManyFieldsKeepsTheFirst();
    void readingAgainFromARecord();
};

void TestCsvReader::records_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<char>("delimiter");

    // clang-format off

    QTest::newRow("LF lines") << QByteArray("a,b,c\n1,2,3\n")
                              << QStringList{"1: a|b|c", "2: 1|2|3"} << ',';
    QTest::newRow("CRLF lines") << QByteArray("a,b\r\n1,2\r\n") << QStringList{"1: a|b", "2: 1|2"} << ',';
    QTest::newRow("lone CR lines") << QByteArray("a,b\r1,2\r") << QStringList{"1: a|b", "2: 1|2"} << ',';
    QTest::newRow("no line break at the end")
        << QByteArray("a,b\n1,2") << QStringList{"1: a|b", "2: 1|2"} << ',';
    QTest::newRow("empty fields") << QByteArray(",x,\n") << QStringList{"1: |x|"} << ',';
    QTest::newRow("quoted comma") << QByteArray("\"a,b\",c\n") << QStringList{"1: a,b|c"} << ',';
    QTest::newRow("doubled quote")
        << QByteArray("\"say \"\"hi\"\"\",x\n") << QStringList{"1: say \"hi\"|x"} << ',';
    QTest::newRow("line break inside quotes counts as a line")
        << QByteArray("\"two\nlines\",x\nnext,y\n") << QStringList{"1: two\nlines|x", "3: next|y"} << ',';
    // CRLF inside quotes stays as two bytes in the field but counts as one line break.
    QTest::newRow("CRLF inside quotes is kept")
        << QByteArray("\"a\r\nb\"\r\nc\r\n") << QStringList{"1: a\r\nb", "3: c"} << ',';
    QTest::newRow("byte order mark skipped")
        << QByteArray("\xEF\xBB\xBFseries,date\n") << QStringList{"1: series|date"} << ',';
    QTest::newRow("blank line") << QByteArray("a\n\nb\n")
                                << QStringList{"1: a", "2: (blank)", "3: b"} << ',';
    // A quoted empty string is one empty field, not a blank line, which readAll would show as
    // (blank).
    QTest::newRow("empty quoted field is no blank line")
        << QByteArray("\"\"\n") << QStringList{"1: "} << ',';
    // No trimming: blanks around commas stay in the fields.
    QTest::newRow("blanks are kept") << QByteArray(" a , b \n") << QStringList{"1:  a | b "} << ',';
    QTest::newRow("empty input") << QByteArray() << QStringList{} << ',';
    // With ';' chosen, commas are ordinary field bytes.
    QTest::newRow("semicolons") << QByteArray("a;b,c;\"d;e\"\n") << QStringList{"1: a|b,c|d;e"}
                                << ';';
    QTest::newRow("tabs") << QByteArray("a\tb c\t\"d\te\"\r\n1\t2\t3\n")
                          << QStringList{"1: a|b c|d\te", "2: 1|2|3"} << '\t';
    // Fields of 16 and 20 bytes, and a doubled quote after eight bytes of the third, run across
    // the eight-byte steps the row name refers to.
    QTest::newRow("long fields across eight-byte steps")
        << QByteArray("abcdefghijklmnop,qrstuvwxyz0123456789,\"ABCDEFGH\"\"IJKLMNOP\"\n")
        << QStringList{"1: abcdefghijklmnop|qrstuvwxyz0123456789|ABCDEFGH\"IJKLMNOP"} << ',';
    // clang-format on
}

void TestCsvReader::records()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, records);
    QFETCH(char, delimiter);
    CsvReader reader(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                     delimiter);
    QCOMPARE(readAll(reader), records);
}

void TestCsvReader::recordsInAnyPieces()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, records);
    QFETCH(char, delimiter);

    // However a pipe cuts the input, the reader's buffer ends in every place of every record.
    for (const std::size_t step : {1, 2, 3, 5, 7, 11}) {
        PieceBytes source(text, step);
        CsvReader reader(source, delimiter);
        QCOMPARE(readAll(reader), records);
    }
}

void TestCsvReader::problems_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<CsvRecord::Problem>("problem");
    QTest::addColumn<QStringList>("records"); // read on as well as the line allows

    QTest::newRow("quote inside an unquoted field")
        << QByteArray("ab\"c,d\nok\n") << CsvRecord::Problem::StrayQuote
        << QStringList{"1: ab\"c|d", "2: ok"};
    // The text after the closing quote is joined to the field ("abc") and reading goes on.
    QTest::newRow("text after the closing quote")
        << QByteArray("\"ab\"c,d\nok\n") << CsvRecord::Problem::TextAfterQuote
        << QStringList{"1: abc|d", "2: ok"};
    // An unclosed quote takes the rest of the input, newlines and commas included, into one field,
    // so no second record follows.
    QTest::newRow("quote never closed")
        << QByteArray("x,\"ab\nc,d\n") << CsvRecord::Problem::UnclosedQuote
        << QStringList{"1: x|ab\nc,d\n"};
}

void TestCsvReader::problems()
{
    QFETCH(QByteArray, text);
    QFETCH(CsvRecord::Problem, problem);
    QFETCH(QStringList, records);

    CsvReader reader(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    CsvRecord record;
    // Only the first record carries the problem; a second reader over the same bytes gives the
    // full list, since this one has already passed record 1.
    QVERIFY(reader.next(record));
    QCOMPARE(record.problem(), problem);
    CsvReader again(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    QCOMPARE(readAll(again), records);
}

void TestCsvReader::recordsAcrossBufferBoundaries_data()
{
    QTest::addColumn<QByteArray>("tail"); // what follows the padding that fills the buffer
    QTest::addColumn<int>("offset");      // where the tail starts, relative to the boundary
    QTest::addColumn<QStringList>("records");

    // The file reader's buffer holds 1 MiB; the padding line ends just before the tail.
    QTest::newRow("CRLF split") << QByteArray("x\r\ny\r\n") << -2 << QStringList{"2: x", "3: y"};
    QTest::newRow("doubled quote split")
        << QByteArray("\"a\"\"b\",c\nd\n") << -3 << QStringList{"2: a\"b|c", "3: d"};
    QTest::newRow("quoted line break split")
        << QByteArray("\"a\nb\",c\nd\n") << -2 << QStringList{"2: a\nb|c", "4: d"};
}

void TestCsvReader::recordsAcrossBufferBoundaries()
{
    QFETCH(QByteArray, tail);
    QFETCH(int, offset);
    QFETCH(QStringList, records);

    const int boundary = 1 << 20;
    // The padding line ends at byte boundary+offset-1, so the tail starts at boundary+offset; with
    // -2, "x\r\n" puts x at 1048574, CR at 1048575, the last byte of the first buffer, and LF at
    // 1048576.
    QByteArray text(boundary + offset - 1, 'p');
    text += '\n';
    text += tail;
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(text);
    // Closing flushes the written bytes before the file is opened again through stdio.
    file.close();

    // Binary mode, so stdio does no line-end translation and the CR bytes reach the reader.
    std::FILE* handle = std::fopen(file.fileName().toLocal8Bit().constData(), "rb");
    QVERIFY(handle != nullptr);
    FileBytes bytes(handle);
    CsvReader reader(bytes);
    QStringList all = readAll(reader);
    std::fclose(handle);
    QVERIFY(!bytes.problem());
    // removeFirst needs a list that is not empty.
    QVERIFY(!all.isEmpty());
    all.removeFirst(); // the padding
    QCOMPARE(all, records);
}

void TestCsvReader::overlongLineIsCutButReadPast()
{
    std::string text(CsvReader::kLongestRecord + 10, 'x');
    text += ",y\nnext\n";
    CsvReader reader(text);
    CsvRecord record;
    QVERIFY(reader.next(record));
    QCOMPARE(record.problem(), CsvRecord::Problem::TooLong);
    QCOMPARE(record.size(), std::size_t(0)); // nothing of it is kept
    // Reading goes on past the cut record, and the next one keeps its right line number.
    QVERIFY(reader.next(record));
    QCOMPARE(record.line(), 2);
    QCOMPARE(std::string(record.field(0)), std::string("next"));
}

void TestCsvReader::tooManyFieldsKeepsTheFirst()
{
    std::string text = "name";
    for (std::size_t i = 0; i < CsvReader::kMostFields; ++i)
        text += ",x";
    text += "\nnext\n";
    CsvReader reader(text);
    CsvRecord record;
    QVERIFY(reader.next(record));
    QCOMPARE(record.problem(), CsvRecord::Problem::TooLong);
    // The surplus field is dropped from the end.
    QCOMPARE(record.size(), CsvReader::kMostFields);
    QCOMPARE(std::string(record.field(0)), std::string("name")); // its series can be named
    QVERIFY(reader.next(record));
    QCOMPARE(record.line(), 2);
}

void TestCsvReader::readingAgainFromARecord()
{
    // The literal is split because a hex escape takes every following hex digit: written as one,
    // \xBF would swallow the "a" after it.
    const QByteArray text = "\xEF\xBB\xBF"
                            "a,b\r\n\"two\nlines\",c\r\nd,\"e\"\"f\"\n\nlast,x";
    const std::string_view bytes(text.constData(), static_cast<std::size_t>(text.size()));
    MemoryBytes source(bytes);
    CsvReader reader(source);
    QList<qint64> offsets;
    const QStringList all = readAll(reader, &offsets);
    // The parentheses keep the list's commas from splitting the QCOMPARE macro arguments.
    QCOMPARE(all,
             (QStringList{"1: a|b", "2: two\nlines|c", "4: d|e\"f", "5: (blank)", "6: last|x"}));

    // From any record on, a reader that starts there reads the same records. The offsets
    // count the bytes the reader was given, the byte order mark too.
    QCOMPARE(offsets.front(), 3);
    // Offsets follow the bytes: the first record starts at 3 after the byte order mark, the second
    // at 8 after "a,b\r\n".
    for (qsizetype k = 0; k < all.size(); ++k) {
        MemoryBytes again(bytes);
        QVERIFY(again.seek(offsets[k]));
        // The line number is taken back from the "line:" prefix readAll wrote.
        const qint64 line = all[k].section(u':', 0, 0).toLongLong();
        // The new reader is told the offset and line it starts at, so both continue as in the full
        // read; the records and offsets from there must match the tail of the first read.
        CsvReader from(again, ',', offsets[k], line, 4);
        QList<qint64> againOffsets;
        QCOMPARE(readAll(from, &againOffsets), all.mid(k));
        QCOMPARE(againOffsets, offsets.mid(k));
    }
}

QTEST_GUILESS_MAIN(TestCsvReader)
#include "test_csvreader.moc"
