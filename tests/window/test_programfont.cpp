// The face the program asks for on Windows, from the families the system lists.

#include "programfont.h"

#include <QTest>

using namespace brovin;

// windowsProgramFamily is given the installed families as a plain list, so no font database or GUI
// is needed.
class TestProgramFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowsFamily_data();
    void windowsFamily();
};

// The rows give the order of preference: MS Sans Serif, then Microsoft Sans Serif, then Liberation
// Sans, then MS Shell Dlg 2 when none of them is installed. The name matches without regard to
// case and comes back in the listed spelling.
void TestProgramFont::windowsFamily_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");

    // clang-format off
    QTest::newRow("Windows: the classic dialog font") << QStringList{"Arial", "Microsoft Sans Serif", "MS Sans Serif", "Tahoma"} << "MS Sans Serif";
    QTest::newRow("only its TrueType twin") << QStringList{"Arial", "Microsoft Sans Serif", "Tahoma"} << "Microsoft Sans Serif";
    QTest::newRow("Wine with the host's fonts") << QStringList{"DejaVu Sans", "Liberation Sans", "Tahoma"} << "Liberation Sans";
    QTest::newRow("the system's spelling of the name") << QStringList{"ms sans serif"} << "MS Sans Serif";
    QTest::newRow("none of them: the system's dialog font") << QStringList{"Tahoma"} << "MS Shell Dlg 2";
    // clang-format on
}

void TestProgramFont::windowsFamily()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    QCOMPARE(windowsProgramFamily(installed), family);
}

// QTEST_GUILESS_MAIN runs the test with only a QCoreApplication.
QTEST_GUILESS_MAIN(TestProgramFont)
#include "test_programfont.moc"
