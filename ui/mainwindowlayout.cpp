/*
 * Builds the main window's controls at fixed positions given in twips and returns them together in
 * one MainWindowControls value. Helpers in the anonymous namespace create a child of a container,
 * name it, place it in pixels, and then set one thing each: a palette colour, a background fill,
 * caption wrapping, list rows, output-only state or a one-pixel-wide frame line. layOutMainWindow
 * calls them one control at a time and then sets fonts, colours and tooltips. The options, sQ,
 * Label3 and Line5 are placed in Frame1's own coordinates; every other control is placed in the
 * window's.
 */
#include "mainwindowcontrols.h"

#include "clickablelabel.h"
#include "etchedgroupbox.h"
#include "listrowdelegate.h"
#include "optionbutton.h"
#include "pictures.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

// The window is laid out in twips; 15 twips make one device-independent pixel, so the
// layout scales with the screen's density.
namespace {

// Divides by 15 and rounds to the nearest pixel using only integer arithmetic, so it also works at
// compile time. For example, 840 twips gives (1680 + 15) / 30 = 56, 8 twips gives 31 / 30 = 1, and
// 7 twips gives 29 / 30 = 0.
constexpr int pixels(int twips)
{
    return (2 * twips + 15) / 30; // rounded to the nearest pixel
}

// Each of the four values is rounded on its own, so a width does not depend on where the left edge
// rounds. For example, twips(840, 0, 5772, 1092) gives (56, 0, 385, 73).
QRect twips(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

// The container becomes the parent, so Qt deletes the control with it. The object name lets
// findChild locate the control later.
template <class Control> Control* place(QWidget* container, const char* name, const QRect& geometry)
{
    auto* control = new Control(container);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

QFont sized(const QWidget& window, qreal points, bool bold)
{
    QFont font = window.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Starts from the control's current palette so that every other role, including the ones it
// inherits, is kept.
void colour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

// A child widget does not paint its Window role unless autoFillBackground is on, so without this
// call the colour would not show.
void fill(QWidget* control, const QColor& background)
{
    colour(control, QPalette::Window, background);
    control->setAutoFillBackground(true);
}

enum class Align { Centre, Left };

// Captions wrap within the label's box and start at its top.
template <class Label = QLabel>
Label* label(QWidget* container, const char* name, const QRect& geometry, const QString& caption,
             Align align)
{
    auto* control = place<Label>(container, name, geometry);
    control->setTextFormat(Qt::PlainText);
    control->setText(caption);
    control->setWordWrap(true);
    control->setAlignment(Qt::AlignTop |
                          (align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    return control;
}

QListWidget* list(QWidget* container, const char* name, const QRect& geometry)
{
    auto* control = place<QListWidget>(container, name, geometry);
    // Rows of one height make the rebuild of long lists fast.
    control->setUniformItemSizes(true);
    // The delegate clips text at the row's edge, so a row never needs sideways scrolling.
    control->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setItemDelegate does not take ownership, so the list is made the delegate's parent and
    // deletes it.
    control->setItemDelegate(new ListRowDelegate(control));
    return control;
}

QLineEdit* textBox(QWidget* container, const char* name, const QRect& geometry, const QString& text,
                   const QFont& font)
{
    auto* control = place<QLineEdit>(container, name, geometry);
    control->setText(text);
    control->setFont(font);
    control->setAlignment(Qt::AlignCenter);
    return control;
}

// An output only the program writes: no focus, typing, selection or scrolling, greyed.
// Disabling does all that on screen; read-only, no focus and no selection say the same to
// assistive technology, which could otherwise select a row of a disabled list.
QLineEdit* output(QLineEdit* control)
{
    control->setEnabled(false);
    control->setReadOnly(true);
    control->setFocusPolicy(Qt::NoFocus);
    return control;
}

QListWidget* output(QListWidget* control)
{
    control->setEnabled(false);
    control->setFocusPolicy(Qt::NoFocus);
    control->setSelectionMode(QAbstractItemView::NoSelection);
    return control;
}

QRadioButton* option(QWidget* container, const char* name, const QRect& geometry,
                     const QString& caption)
{
    auto* control = place<OptionButton>(container, name, geometry);
    control->setText(caption);
    return control;
}

// A line from (x1, y1) to (x2, y2), horizontal or vertical, drawn in the foreground colour.
QFrame* line(QWidget* container, const char* name, int x1, int y1, int x2, int y2, int width)
{
    // Equal y values mean the line is horizontal; any other pair is taken as vertical, and then x2
    // is not used.
    const bool horizontal = y1 == y2;
    // The stroke is centred on the coordinate. For Line5 (x 2640, width 3), half is 1 and the
    // frame starts at pixels(2640) − 1 = 175, covering pixels 175 to 177.
    const int half = width / 2;
    // Both end points are included, hence the + 1. Line1, from x 120 to x 6960, maps to pixels 8
    // to 464, so it is 457 pixels long.
    const QRect geometry =
        horizontal ? QRect(pixels(x1), pixels(y1) - half, pixels(x2) - pixels(x1) + 1, width)
                   : QRect(pixels(x1) - half, pixels(y1), width, pixels(y2) - pixels(y1) + 1);
    auto* control = place<QFrame>(container, name, geometry);
    control->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    control->setFrameShadow(QFrame::Plain);
    control->setLineWidth(width);
    return control;
}

} // namespace

MainWindowControls layOutMainWindow(QWidget& window)
{
    QWidget* const w = &window;
    // The Light colour is used as the text colour on the dark fills of Label1 and Label10.
    const QColor lightEdge = window.palette().color(QPalette::Light);
    const QFont big = sized(window, 12, false);
    const QFont bigBold = sized(window, 12, true);
    const QFont smallBold = sized(window, 7.8, true);

    // Created in tab order, so the focus chain follows the table below.
    auto* Label1 = label(w, "Label1", twips(840, 0, 5772, 1092),
                         QStringLiteral("Вычисление потерь урожая картофеля по динамике развития "
                                        "фитофтороза или альтернариоза"),
                         Align::Centre);
    Label1->setFont(bigBold);
    colour(Label1, QPalette::WindowText, lightEdge);
    fill(Label1, QColor(0, 128, 0));
    Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1->setLineWidth(1);
    // The credit line with the version mark.
    Label1->setToolTip(
        QStringLiteral("Разработчики программы Brovin, версия " BROVIN_SHORT_VERSION));

    // The three input lists share a top edge at 4680 twips. Their rows line up across the lists
    // because ListRowDelegate gives every row the height of one line.
    auto* sNuch = list(w, "sNuch", twips(240, 4680, 495, 2712));
    sNuch->setToolTip(QStringLiteral("Нажми нужный учет"));
    auto* sTx = list(w, "sTx", twips(1320, 4680, 735, 2712));
    sTx->setToolTip(QStringLiteral("например 12 июня записываем как 12.6"));
    auto* sX = list(w, "sX", twips(2640, 4680, 495, 2736));
    sX->setToolTip(QStringLiteral("Величина учета в % (15.5)"));
    auto* sR = output(list(w, "sR", twips(3840, 4800, 495, 2544)));

    auto* Label2 =
        label(w, "Label2", twips(4200, 1200, 1812, 612),
              QStringLiteral("Укажите количество учетов пораженности листьев"), Align::Left);
    auto* Label7 = label(w, "Label7", twips(840, 3480, 2772, 252), QStringLiteral("Данные учетов"),
                         Align::Centre);
    Label7->setFont(bigBold);
    // The face's line is 2 pixels taller than the box: lift the caption into the blank above
    // its capitals so the descenders of "Д" and "у" show.
    Label7->setContentsMargins(0, -2, 0, 0);
    // The scroll-bar grey of the classic desktop: a shade darker than a button's face.
    fill(Label7, window.palette().color(QPalette::Button).darker(112));

    auto* NNabl =
        label(w, "NNabl", twips(0, 4200, 975, 495), QStringLiteral("Номер учета"), Align::Centre);
    NNabl->setFont(smallBold);
    NNabl->setToolTip(QStringLiteral("Укажите вводимый учет"));

    // AllsX and Alluch are ClickableLabels: they emit clicked() but never take focus, so the focus
    // chain passes them by.
    auto* AllsX =
        label<ClickableLabel>(w, "AllsX", twips(2280, 3840, 1335, 855),
                              QStringLiteral("Введите пораженность участка, в %"), Align::Centre);
    AllsX->setFont(smallBold);
    fill(AllsX, QColor(255, 255, 0));
    AllsX->setToolTip(QStringLiteral("Ввод всех значений пораженностей"));

    auto* Label10 =
        label(w, "Label10", twips(3720, 3960, 735, 615), QStringLiteral("r"), Align::Centre);
    Label10->setFont(sized(window, 24, true));
    colour(Label10, QPalette::WindowText, lightEdge);
    fill(Label10, QColor(0, 0, 192));
    Label10->setToolTip(QStringLiteral("Скорость развития по Ван дер Планку"));

    auto* Alluch = label<ClickableLabel>(
        w, "Alluch", twips(840, 3840, 1455, 855),
        QStringLiteral("Введите даты проведения учетов (день.месяц)"), Align::Centre);
    Alluch->setFont(smallBold);
    fill(Alluch, QColor(128, 255, 128));
    Alluch->setToolTip(QStringLiteral("Ввод всех значений дат учетов"));
    // Alluch covers the right edge of NNabl: wrap NNabl's caption within the part that shows.
    NNabl->setContentsMargins(0, 0, NNabl->geometry().right() + 1 - Alluch->x(), 0);

    auto* Label13 = label(w, "Label13", twips(5160, 3480, 1335, 735),
                          QStringLiteral("Рассчетные потери урожая картофеля"), Align::Centre);

    auto* sPoter = output(textBox(w, "sPoter", twips(5160, 4200, 1335, 405), QString(), bigBold));
    sPoter->setToolTip(QStringLiteral("Здесь будут результаты расчетов"));

    auto* Picture2 = place<ClickableLabel>(w, "Picture2", twips(120, 120, 615, 675));
    // If the resource cannot be read, the pixmap is null and the label shows nothing.
    Picture2->setPixmap(loadPicture(kUmbrellaPicture));
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture2->setToolTip(QStringLiteral("О программе, как связаться?"));

    // Frame1 is the parent of the options, sQ, Label3 and Line5, so their twips are measured from
    // the frame's top-left corner.
    auto* Frame1 = place<EtchedGroupBox>(w, "Frame1", twips(240, 1080, 3732, 2175));
    Frame1->setTitle(QStringLiteral("Определяем период клубнеобразования"));
    const QColor darkGreen(0, 64, 0);
    // The frame's caption colour must not pass on to the options inside it.
    const QColor plainText = window.palette().color(QPalette::WindowText);
    // EtchedGroupBox draws its caption with WindowText, so this sets the caption colour. The role
    // also passes down to every child of the frame that has not set its own.
    colour(Frame1, QPalette::WindowText, darkGreen);

    auto* Spel1 =
        option(Frame1, "Spel1", twips(120, 240, 1575, 255), QStringLiteral("Очень ранний "));
    colour(Spel1, QPalette::WindowText, QColor(0, 0, 0));
    auto* Spel2 = option(Frame1, "Spel2", twips(120, 480, 1335, 255), QStringLiteral("Ранний"));
    auto* Spel3 =
        option(Frame1, "Spel3", twips(120, 720, 1455, 255), QStringLiteral("Среднеранний"));
    // Spel3 starts selected. Sibling radio buttons are auto-exclusive by default, so checking
    // another option clears this one.
    Spel3->setChecked(true);
    auto* Spel4 =
        option(Frame1, "Spel4", twips(120, 960, 1575, 255), QStringLiteral("Среднеспелый"));
    auto* Spel5 =
        option(Frame1, "Spel5", twips(120, 1200, 1575, 255), QStringLiteral("Среднепоздний"));
    auto* Spel6 = option(Frame1, "Spel6", twips(120, 1440, 1455, 255), QStringLiteral("Поздний"));
    auto* Spel7 = option(Frame1, "Spel7", twips(120, 1680, 3255, 375),
                         QStringLiteral("при преждевременном уничтожении или отмирании ботвы"));
    Spel7->setToolTip(QStringLiteral("период от бутонизации до гибели листьев"));
    // Restores the window's text colour on each option that would otherwise inherit darkGreen from
    // Frame1.
    for (QRadioButton* spel : {Spel2, Spel3, Spel4, Spel5, Spel6, Spel7})
        colour(spel, QPalette::WindowText, plainText);

    auto* sQ = textBox(Frame1, "sQ", twips(2280, 1200, 735, 375), QStringLiteral("52"), big);
    colour(sQ, QPalette::Text, darkGreen);
    sQ->setToolTip(QStringLiteral("Можете ввести свое значение"));

    auto* Label3 = label(Frame1, "Label3", twips(1800, 480, 1812, 492),
                         QStringLiteral("Клубнеобразование, дни"), Align::Centre);
    colour(Label3, QPalette::WindowText, darkGreen);
    Label3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label3->setLineWidth(1);

    // Runs down from 960 twips to sQ's top edge at 1200, in Frame1's coordinates.
    auto* Line5 = line(Frame1, "Line5", 2640, 960, 2640, 1200, 3);
    colour(Line5, QPalette::WindowText, darkGreen);

    auto* sNx = textBox(w, "sNx", twips(6000, 1320, 615, 420), QStringLiteral("3"), big);
    sNx->setToolTip(QStringLiteral("Наберите необходимое число, но не менее 2"));

    auto* Command1 = place<QPushButton>(w, "Command1", twips(4440, 2160, 2055, 975));
    Command1->setText(QStringLiteral("Считаем"));
    Command1->setFont(bigBold);
    colour(Command1, QPalette::Button, QColor(0, 192, 0));
    Command1->setToolTip(QStringLiteral("Предварительно введите данные учетов"));

    auto* Label4 =
        label(w, "Label4", twips(5160, 4800, 1215, 1095),
              QStringLiteral("Площадь под кривой описывающей развитие болезни"), Align::Centre);
    // sW and rSR are outputs like sPoter: they stay empty until the program writes to them.
    auto* sW = output(textBox(w, "sW", twips(5400, 5880, 855, 375), QString(), big));
    auto* Label5 = label(w, "Label5", twips(4800, 6360, 1815, 615),
                         QStringLiteral("Среднее значение скорости развития по Ван дер Планку"),
                         Align::Centre);
    auto* rSR = output(textBox(w, "rSR", twips(5280, 6960, 735, 375), QString(), big));

    auto* Label6 = label(w, "Label6", twips(240, 7440, 6372, 612),
                         QStringLiteral("Примечание: а) учетными считаются  даты с величиной "
                                        "пораженности больше 0%      б) возможно не более двух "
                                        "учетов в конце сезона с пораженностью 100%"),
                         Align::Left);

    // Line1 crosses the window just above the headings at 3480 twips. Line2 drops from it at x
    // 4680 to Label6's top at 7440.
    auto* Line1 = line(w, "Line1", 120, 3360, 6960, 3360, 1);
    auto* Line2 = line(w, "Line2", 4680, 3360, 4680, 7440, 1);

    // The controls are passed by position, so this order must match MainWindowControls. Two
    // swapped controls of the same type would still compile.
    return MainWindowControls{
        Label1,  sNuch,  sTx,     sX,     sR,       Label2, Label7, NNabl, AllsX,
        Label10, Alluch, Label13, sPoter, Picture2, Frame1, Spel1,  Spel2, Spel3,
        Spel4,   Spel5,  Spel6,   Spel7,  sQ,       Label3, Line5,  sNx,   Command1,
        Label4,  sW,     Label5,  rSR,    Label6,   Line1,  Line2,
    };
}
