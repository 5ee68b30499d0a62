#pragma once

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace brovin {

class ClickableLabel;

// Every control of the main window, named as the program's handlers name them. The lists and
// boxes hold the program's whole state as texts; see mainwindowlayout.cpp for their places.
struct MainWindowControls
{
    QLabel* const Label1;           // title banner
    QListWidget* const sNuch;       // assessment numbers
    QListWidget* const sTx;         // assessment dates
    QListWidget* const sX;          // severities in percent
    QListWidget* const sR;          // rate of each interval (output)
    QLabel* const Label2;           // "state the number of assessments"
    QLabel* const Label7;           // heading of the assessment table
    QLabel* const NNabl;            // heading of sNuch
    ClickableLabel* const AllsX;    // enter all severities
    QLabel* const Label10;          // heading of sR
    ClickableLabel* const Alluch;   // enter all dates
    QLabel* const Label13;          // heading of sPoter
    QLineEdit* const sPoter;        // yield loss (output)
    ClickableLabel* const Picture2; // opens the About box
    QGroupBox* const Frame1;        // the tuber-formation period
    QRadioButton* const Spel1;      // ripeness groups, very early ...
    QRadioButton* const Spel2;
    QRadioButton* const Spel3;
    QRadioButton* const Spel4;
    QRadioButton* const Spel5;
    QRadioButton* const Spel6;   // ... late
    QRadioButton* const Spel7;   // premature haulm destruction
    QLineEdit* const sQ;         // tuber-formation period in days
    QLabel* const Label3;        // heading of sQ
    QFrame* const Line5;         // connects Label3 to sQ
    QLineEdit* const sNx;        // number of assessments
    QPushButton* const Command1; // calculate
    QLabel* const Label4;        // heading of sW
    QLineEdit* const sW;         // area under the disease progress curve (output)
    QLabel* const Label5;        // heading of rSR
    QLineEdit* const rSR;        // mean rate (output)
    QLabel* const Label6;        // note at the bottom
    QFrame* const Line1;         // rule under the top block
    QFrame* const Line2;         // rule left of the results
};

// Creates every control as a child of window (or of Frame1), in tab order, placed and styled.
[[nodiscard]] MainWindowControls layOutMainWindow(QWidget& window);

} // namespace brovin
