/*
 * Creates the main window's controls from one table. Each kLayout row gives a control's kind,
 * container, place in twips, caption or initial text, font, colours and hint; layOutMainWindow
 * walks the rows in order, builds each with makeControl, styles it and files it by name in Made. A
 * Frame1 row must come after the Group row, because the group becomes a container only once it is
 * made. The named controls are then collected into MainWindowControls, each cast back to its
 * field's class, and a few finishing touches beyond the table follow.
 */
#include "mainwindowcontrols.h"

#include "brovinversion.h"
#include "clickablelabel.h"
#include "etchedgroupbox.h"
#include "listrowdelegate.h"
#include "optionbutton.h"
#include "pictures.h"
#include "twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace brovin {

namespace {

// The point sizes of the layout; every other control has the program's font (8 points).
constexpr qreal kBigPoints = 12;
// A fractional size, set with setPointSizeF so the fraction is kept.
constexpr qreal kSmallPoints = 7.8;
// Used only by Label10, whose caption is a single letter.
constexpr qreal kRateHeadingPoints = 24;

// The colours of the layout.
const QColor kBannerGreen(0, 128, 0);
const QColor kDatesGreen(128, 255, 128);
const QColor kSeveritiesYellow(255, 255, 0);
const QColor kRateBlue(0, 0, 192);
const QColor kPeriodGreen(0, 64, 0);
const QColor kCalculateGreen(0, 192, 0);
const QColor kBlack(0, 0, 0);

// Chooses the widget makeControl builds; OutputList and OutputBox build the same widgets as List
// and TextBox and are then passed to makeOutput.
enum class Kind {
    Label,
    ClickableLabel,
    List,
    OutputList, // written by the program only
    TextBox,
    OutputBox, // written by the program only
    Option,
    Group,
    Button,
    Picture,
    Line,
};

// Frame1 rows are children of the group box, so their twips count from its top-left corner.
enum class Container { Window, Frame1 };

// Every role but Program copies the window's font and changes only size and weight, keeping the
// family programFont chose.
enum class FontRole { Program, Big, BigBold, SmallBold, RateHeading };

// Which colours a control takes beyond the system's.
enum class ColourRole {
    // Leaves the palette as inherited from the parent.
    System,
    Banner,          // light text on dark green
    TableHeading,    // on the classic scroll-bar grey
    DatesLabel,      // on light green
    SeveritiesLabel, // on yellow
    RateHeading,     // light text on blue
    PeriodText,      // dark green text (the frame's caption, the period's heading and line)
    PeriodBox,       // dark green digits in the box
    BlackText,       // black text whatever the frame's colour
    PlainText,       // the system's text colour whatever the frame's colour
    CalculateButton, // a green face
};

// Read for labels only; both choices align to the top.
enum class Align { Centre, Left };

// One control of the window: its place in twips (for a line, its two end points), caption or
// initial text, font, colours, hint and, for labels, how the caption aligns.
struct ControlSpec
{
    // Also the lookup key in Made; a second row with the same name would replace the first there.
    const char* name;
    Kind kind;
    Container container = Container::Window;
    // Left, top, width and height; for a Line row, the end points x1, y1, x2, y2.
    std::array<int, 4> twips{};
    // For text boxes, the initial text; Picture, List and Line rows do not use it.
    const char* caption = "";
    FontRole font = FontRole::Program;
    ColourRole colour = ColourRole::System;
    // Empty means no tool tip.
    const char* hint = "";
    Align align = Align::Centre;
    // Used only by Line rows.
    int lineWidth = 1;
};

// The controls in tab order: creating them in this order makes the focus chain.
const ControlSpec kLayout[] = {
    {.name = "Label1",
     .kind = Kind::Label,
     .twips = {840, 0, 5772, 1092},
     .caption = "Вычисление потерь урожая картофеля по динамике развития фитофтороза или "
                "альтернариоза",
     .font = FontRole::BigBold,
     .colour = ColourRole::Banner},
    {.name = "sNuch",
     .kind = Kind::List,
     .twips = {240, 4680, 495, 2712},
     .hint = "Нажми нужный учет"},
    {.name = "sTx",
     .kind = Kind::List,
     .twips = {1320, 4680, 735, 2712},
     .hint = "например 12 июня записываем как 12.6"},
    {.name = "sX",
     .kind = Kind::List,
     .twips = {2640, 4680, 495, 2736},
     .hint = "Величина учета в % (15.5)"},
    {.name = "sR", .kind = Kind::OutputList, .twips = {3840, 4800, 495, 2544}},
    {.name = "Label2",
     .kind = Kind::Label,
     .twips = {4200, 1200, 1812, 612},
     .caption = "Укажите количество учетов пораженности листьев",
     .align = Align::Left},
    {.name = "Label7",
     .kind = Kind::Label,
     .twips = {840, 3480, 2772, 252},
     .caption = "Данные учетов",
     .font = FontRole::BigBold,
     .colour = ColourRole::TableHeading},
    {.name = "NNabl",
     .kind = Kind::Label,
     .twips = {0, 4200, 975, 495},
     .caption = "Номер учета",
     .font = FontRole::SmallBold,
     .hint = "Укажите вводимый учет"},
    {.name = "AllsX",
     .kind = Kind::ClickableLabel,
     .twips = {2280, 3840, 1335, 855},
     .caption = "Введите пораженность участка, в %",
     .font = FontRole::SmallBold,
     .colour = ColourRole::SeveritiesLabel,
     .hint = "Ввод всех значений пораженностей"},
    {.name = "Label10",
     .kind = Kind::Label,
     .twips = {3720, 3960, 735, 615},
     .caption = "r",
     .font = FontRole::RateHeading,
     .colour = ColourRole::RateHeading,
     .hint = "Скорость развития по Ван дер Планку"},
    {.name = "Alluch",
     .kind = Kind::ClickableLabel,
     .twips = {840, 3840, 1455, 855},
     .caption = "Введите даты проведения учетов (день.месяц)",
     .font = FontRole::SmallBold,
     .colour = ColourRole::DatesLabel,
     .hint = "Ввод всех значений дат учетов"},
    {.name = "Label13",
     .kind = Kind::Label,
     .twips = {5160, 3480, 1335, 735},
     .caption = "Рассчетные потери урожая картофеля"},
    {.name = "sPoter",
     .kind = Kind::OutputBox,
     .twips = {5160, 4200, 1335, 405},
     .font = FontRole::BigBold,
     .hint = "Здесь будут результаты расчетов"},
    {.name = "Picture2",
     .kind = Kind::Picture,
     .twips = {120, 120, 615, 675},
     .hint = "О программе, как связаться?"},
    {.name = "Frame1",
     .kind = Kind::Group,
     .twips = {240, 1080, 3732, 2175},
     .caption = "Определяем период клубнеобразования",
     .colour = ColourRole::PeriodText},
    {.name = "Spel1",
     .kind = Kind::Option,
     .container = Container::Frame1,
     .twips = {120, 240, 1575, 255},
     .caption = "Очень ранний ",
     .colour = ColourRole::BlackText},
    {.name = "Spel2",
     .kind = Kind::Option,
     .container = Container::Frame1,
     .twips = {120, 480, 1335, 255},
     .caption = "Ранний",
     .colour = ColourRole::PlainText},
    {.name = "Spel3",
     .kind = Kind::Option,
     .container = Container::Frame1,
     .twips = {120, 720, 1455, 255},
     .caption = "Среднеранний",
     .colour = ColourRole::PlainText},
    {.name = "Spel4",
     .kind = Kind::Option,
     .container = Container::Frame1,
     .twips = {120, 960, 1575, 255},
     .caption = "Среднеспелый",
     .colour = ColourRole::PlainText},
    {.name = "Spel5",
     .kind = Kind::Option,
     .container = Container::Frame1,
     .twips = {120, 1200, 1575, 255},
     .caption = "Среднепоздний",
     .colour = ColourRole::PlainText},
    {.name = "Spel6",
     .kind = Kind::Option,
     .container = Container::Frame1,
     .twips = {120, 1440, 1455, 255},
     .caption = "Поздний",
     .colour = ColourRole::PlainText},
    {.name = "Spel7",
     .kind = Kind::Option,
     .container = Container::Frame1,
     .twips = {120, 1680, 3255, 375},
     .caption = "при преждевременном уничтожении или отмирании ботвы",
     .colour = ColourRole::PlainText,
     .hint = "период от бутонизации до гибели листьев"},
    {.name = "sQ",
     .kind = Kind::TextBox,
     .container = Container::Frame1,
     .twips = {2280, 1200, 735, 375},
     .caption = "52",
     .font = FontRole::Big,
     .colour = ColourRole::PeriodBox,
     .hint = "Можете ввести свое значение"},
    {.name = "Label3",
     .kind = Kind::Label,
     .container = Container::Frame1,
     .twips = {1800, 480, 1812, 492},
     .caption = "Клубнеобразование, дни",
     .colour = ColourRole::PeriodText},
    {.name = "Line5",
     .kind = Kind::Line,
     .container = Container::Frame1,
     .twips = {2640, 960, 2640, 1200},
     .colour = ColourRole::PeriodText,
     .lineWidth = 3},
    {.name = "sNx",
     .kind = Kind::TextBox,
     .twips = {6000, 1320, 615, 420},
     .caption = "3",
     .font = FontRole::Big,
     .hint = "Наберите необходимое число, но не менее 2"},
    {.name = "Command1",
     .kind = Kind::Button,
     .twips = {4440, 2160, 2055, 975},
     .caption = "Считаем",
     .font = FontRole::BigBold,
     .colour = ColourRole::CalculateButton,
     .hint = "Предварительно введите данные учетов"},
    {.name = "Label4",
     .kind = Kind::Label,
     .twips = {5160, 4800, 1215, 1095},
     .caption = "Площадь под кривой описывающей развитие болезни"},
    {.name = "sW", .kind = Kind::OutputBox, .twips = {5400, 5880, 855, 375}, .font = FontRole::Big},
    {.name = "Label5",
     .kind = Kind::Label,
     .twips = {4800, 6360, 1815, 615},
     .caption = "Среднее значение скорости развития по Ван дер Планку"},
    {.name = "rSR",
     .kind = Kind::OutputBox,
     .twips = {5280, 6960, 735, 375},
     .font = FontRole::Big},
    {.name = "Label6",
     .kind = Kind::Label,
     .twips = {240, 7440, 6372, 612},
     .caption = "Примечание: а) учетными считаются  даты с величиной пораженности больше 0%     "
                " б) возможно не более двух учетов в конце сезона с пораженностью 100%",
     .align = Align::Left},
    {.name = "Line1", .kind = Kind::Line, .twips = {120, 3360, 6960, 3360}},
    {.name = "Line2", .kind = Kind::Line, .twips = {4680, 3360, 4680, 7440}},
};

QFont fontFor(FontRole role, const QWidget& window)
{
    // Starts from the window's font, not the control's, so Frame1's children get the same base as
    // the window's.
    QFont font = window.font();
    switch (role) {
    case FontRole::Program:
        return font;
    case FontRole::Big:
        font.setPointSizeF(kBigPoints);
        break;
    case FontRole::BigBold:
        font.setPointSizeF(kBigPoints);
        font.setBold(true);
        break;
    case FontRole::SmallBold:
        font.setPointSizeF(kSmallPoints);
        font.setBold(true);
        break;
    case FontRole::RateHeading:
        font.setPointSizeF(kRateHeadingPoints);
        font.setBold(true);
        break;
    }
    return font;
}

void setColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    // Copies the control's palette and changes one role, so roles set before on the same control
    // stay; Banner and RateHeading set the text colour and then fill.
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

void fill(QWidget* control, const QColor& background)
{
    setColour(control, QPalette::Window, background);
    // Without autoFillBackground a label does not paint its Window role, and the colour would not
    // show.
    control->setAutoFillBackground(true);
}

void applyColour(QWidget* control, ColourRole role, const QWidget& window)
{
    // The highlight white of the classic desktop, for light text on dark faces.
    const QColor lightText = window.palette().color(QPalette::Light);
    // Each case touches only the roles it names; everything else stays inherited.
    switch (role) {
    case ColourRole::System:
        break;
    case ColourRole::Banner:
        setColour(control, QPalette::WindowText, lightText);
        fill(control, kBannerGreen);
        break;
    // darker(112) divides the brightness by 1.12: a button face of value 240 becomes about 214.
    case ColourRole::TableHeading:
        // The scroll-bar grey of the classic desktop: a shade darker than a button's face.
        fill(control, window.palette().color(QPalette::Button).darker(112));
        break;
    case ColourRole::DatesLabel:
        fill(control, kDatesGreen);
        break;
    case ColourRole::SeveritiesLabel:
        fill(control, kSeveritiesYellow);
        break;
    case ColourRole::RateHeading:
        setColour(control, QPalette::WindowText, lightText);
        fill(control, kRateBlue);
        break;
    case ColourRole::PeriodText:
        setColour(control, QPalette::WindowText, kPeriodGreen);
        break;
    case ColourRole::PeriodBox:
        // Text, not WindowText: a line edit draws its characters in the Text role.
        setColour(control, QPalette::Text, kPeriodGreen);
        break;
    case ColourRole::BlackText:
        setColour(control, QPalette::WindowText, kBlack);
        break;
    case ColourRole::PlainText:
        // The frame's caption colour must not pass on to the options inside it.
        setColour(control, QPalette::WindowText, window.palette().color(QPalette::WindowText));
        break;
    case ColourRole::CalculateButton:
        // Only the Button role changes; the face shows green only if the style paints buttons from
        // the palette.
        setColour(control, QPalette::Button, kCalculateGreen);
        break;
    }
}

// Captions wrap within the label's box and start at its top.
void setCaption(QLabel* label, const QString& caption, Align align)
{
    // Plain text keeps a caption from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setWordWrap(true);
    // Top alignment is kept in both cases; only the horizontal part follows align.
    label->setAlignment(Qt::AlignTop | (align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
}

QListWidget* makeList(QWidget* container)
{
    auto* list = new QListWidget(container);
    // Rows of one height make the rebuild of long lists fast.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new ListRowDelegate(list));
    return list;
}

QLineEdit* makeTextBox(QWidget* container, const QString& text)
{
    auto* box = new QLineEdit(text, container);
    // Every box, input or output, centres its text.
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// An output only the program writes: no focus, typing, selection or scrolling, greyed.
// Disabling does all that on screen; read-only, no focus and no selection say the same to
// assistive technology, which could otherwise select a row of a disabled list.
void makeOutput(QWidget* control)
{
    control->setEnabled(false);
    control->setFocusPolicy(Qt::NoFocus);
    // qobject_cast gives null for the other class, so only the matching call runs.
    if (auto* box = qobject_cast<QLineEdit*>(control))
        box->setReadOnly(true);
    if (auto* list = qobject_cast<QListWidget*>(control))
        list->setSelectionMode(QAbstractItemView::NoSelection);
}

// A line from (x1, y1) to (x2, y2), horizontal or vertical, drawn in the foreground colour.
QFrame* makeLine(QWidget* container, const std::array<int, 4>& ends, int width)
{
    const auto [x1, y1, x2, y2] = ends;
    // Equal y's make the line horizontal; any other line is treated as vertical.
    const bool horizontal = y1 == y2;
    // The thickness straddles the line, starting half of it, rounded down, before: a width of 3
    // starts one pixel early.
    const int half = width / 2;
    using twips::toPixels;
    // Line5 from (2640, 960) to (2640, 1200) with width 3: x 2640 is 176 pixels, less half gives
    // 175, so QRect(175, 64, 3, 80 - 64 + 1 = 17), both end pixels included.
    const QRect geometry =
        horizontal
            ? QRect(toPixels(x1), toPixels(y1) - half, toPixels(x2) - toPixels(x1) + 1, width)
            : QRect(toPixels(x1) - half, toPixels(y1), width, toPixels(y2) - toPixels(y1) + 1);
    // Made as a child of container, so Frame1's Line5 is positioned inside the group.
    auto* line = new QFrame(container);
    line->setGeometry(geometry);
    // A Plain frame draws its line in the foreground colour, which is how PeriodText colours
    // Line5.
    line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    // A plain shadow with lineWidth equal to the row's width gives a solid line as thick as the
    // geometry.
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(width);
    return line;
}

QWidget* makeControl(const ControlSpec& row, QWidget* container)
{
    const QString caption = QString::fromUtf8(row.caption);
    const auto [left, top, width, height] = row.twips;
    // Each component is rounded on its own by twips::rect; Line rows compute their own geometry
    // instead.
    const QRect geometry = twips::rect(left, top, width, height);
    QWidget* control = nullptr;
    // Every Kind has a case, so control is set before it is used below.
    switch (row.kind) {
    case Kind::Label:
    case Kind::ClickableLabel: {
        // The conditional needs ClickableLabel* to convert to QLabel*; both kinds then get the
        // same caption setup.
        auto* label =
            row.kind == Kind::Label ? new QLabel(container) : new ClickableLabel(container);
        setCaption(label, caption, row.align);
        control = label;
        break;
    }
    case Kind::List:
    case Kind::OutputList:
        control = makeList(container);
        break;
    case Kind::TextBox:
    case Kind::OutputBox:
        control = makeTextBox(container, caption);
        break;
    case Kind::Option:
        // Made::get later casts these to QRadioButton and QGroupBox.
        control = new OptionButton(caption, container);
        break;
    case Kind::Group:
        control = new EtchedGroupBox(caption, container);
        break;
    case Kind::Button:
        control = new QPushButton(caption, container);
        break;
    case Kind::Picture: {
        auto* picture = new ClickableLabel(container);
        // A null pixmap, when the resource is missing or the wrong size, leaves the label blank.
        picture->setPixmap(loadPicture(kUmbrellaPicture));
        // The picture sits at the box's top-left corner rather than centred.
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control = picture;
        break;
    }
    case Kind::Line:
        control = makeLine(container, row.twips, row.lineWidth);
        break;
    }
    control->setObjectName(QLatin1String(row.name));
    // A Line row's twips are end points, not a rectangle, so the geometry makeLine set stays.
    if (row.kind != Kind::Line)
        control->setGeometry(geometry);
    // Outputs are built like inputs, with their row's text and place, and only then disabled.
    if (row.kind == Kind::OutputList || row.kind == Kind::OutputBox)
        makeOutput(control);
    return control;
}

// The window's controls by name, as the table made them.
class Made
{
public:
    void add(const char* name, QWidget* control)
    {
        // insert replaces any control already filed under that name.
        m_controls.insert(QLatin1String(name), control);
    }

    template <class Control> [[nodiscard]] Control* get(const char* name) const
    {
        // Null both for an unknown name and for a control of another class; the assertion fires
        // only in debug builds, and release builds return the null.
        auto* control = qobject_cast<Control*>(m_controls.value(QLatin1String(name)));
        Q_ASSERT_X(control, name, "no control of that name and kind in the layout");
        return control;
    }

private:
    QHash<QString, QWidget*> m_controls;
};

// The special cases beyond the table.
void bevel(QLabel* label)
{
    // A one-pixel sunken panel, used on Label1 and Label3.
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
}

void finishBanner(QLabel* Label1)
{
    bevel(Label1);
    // The credit line with the version mark.
    Label1->setToolTip(QStringLiteral("Разработчики программы Brovin, версия ") +
                       QLatin1String(version::kShort));
}

void finishTableHeading(QLabel* Label7)
{
    // The face's line is 2 pixels taller than the box: lift the caption into the blank above
    // its capitals so the descenders of "Д" and "у" show.
    Label7->setContentsMargins(0, -2, 0, 0);
}

// NNabl is at 0 and 65 pixels wide, so its right edge is 64; Alluch starts at 56, giving a right
// margin of 64 + 1 - 56 = 9. Both geometries must be set already.
void finishNumberHeading(QLabel* NNabl, const QWidget* Alluch)
{
    // Alluch covers the right edge of NNabl: wrap NNabl's caption within the part that shows.
    NNabl->setContentsMargins(0, 0, NNabl->geometry().right() + 1 - Alluch->x(), 0);
}

} // namespace

MainWindowControls layOutMainWindow(QWidget& window)
{
    // Made only maps names to pointers; the controls belong to their Qt parents.
    Made made;
    // Null until the Group row is made; a Frame1 row before it would trip the assertion below.
    QWidget* frame1 = nullptr;
    for (const ControlSpec& row : kLayout) {
        QWidget* container = row.container == Container::Frame1 ? frame1 : &window;
        Q_ASSERT(container);
        QWidget* control = makeControl(row, container);
        // Program rows keep the font inherited from the window, which must already hold
        // programFont for the derived roles to match.
        if (row.font != FontRole::Program)
            control->setFont(fontFor(row.font, window));
        applyColour(control, row.colour, window);
        if (*row.hint)
            control->setToolTip(QString::fromUtf8(row.hint));
        // The table has one Group row, so frame1 becomes that box and serves every later Frame1
        // row.
        if (row.kind == Kind::Group)
            frame1 = control;
        made.add(row.name, control);
    }

    // Each get casts back to the field's class, so a row whose kind builds another class fails
    // here in debug builds.
    const MainWindowControls controls{
        .Label1 = made.get<QLabel>("Label1"),
        .sNuch = made.get<QListWidget>("sNuch"),
        .sTx = made.get<QListWidget>("sTx"),
        .sX = made.get<QListWidget>("sX"),
        .sR = made.get<QListWidget>("sR"),
        .Label2 = made.get<QLabel>("Label2"),
        .Label7 = made.get<QLabel>("Label7"),
        .NNabl = made.get<QLabel>("NNabl"),
        .AllsX = made.get<ClickableLabel>("AllsX"),
        .Label10 = made.get<QLabel>("Label10"),
        .Alluch = made.get<ClickableLabel>("Alluch"),
        .Label13 = made.get<QLabel>("Label13"),
        .sPoter = made.get<QLineEdit>("sPoter"),
        .Picture2 = made.get<ClickableLabel>("Picture2"),
        .Frame1 = made.get<QGroupBox>("Frame1"),
        .Spel1 = made.get<QRadioButton>("Spel1"),
        .Spel2 = made.get<QRadioButton>("Spel2"),
        .Spel3 = made.get<QRadioButton>("Spel3"),
        .Spel4 = made.get<QRadioButton>("Spel4"),
        .Spel5 = made.get<QRadioButton>("Spel5"),
        .Spel6 = made.get<QRadioButton>("Spel6"),
        .Spel7 = made.get<QRadioButton>("Spel7"),
        .sQ = made.get<QLineEdit>("sQ"),
        .Label3 = made.get<QLabel>("Label3"),
        .Line5 = made.get<QFrame>("Line5"),
        .sNx = made.get<QLineEdit>("sNx"),
        .Command1 = made.get<QPushButton>("Command1"),
        .Label4 = made.get<QLabel>("Label4"),
        .sW = made.get<QLineEdit>("sW"),
        .Label5 = made.get<QLabel>("Label5"),
        .rSR = made.get<QLineEdit>("rSR"),
        .Label6 = made.get<QLabel>("Label6"),
        .Line1 = made.get<QFrame>("Line1"),
        .Line2 = made.get<QFrame>("Line2"),
    };

    // These run after the loop because finishNumberHeading reads Alluch's position, set only when
    // Alluch's row, which follows NNabl's, is made.
    finishBanner(controls.Label1);
    finishTableHeading(controls.Label7);
    finishNumberHeading(controls.NNabl, controls.Alluch);
    // Label3 gets the same sunken panel as the banner.
    bevel(controls.Label3);
    // When called from MainWindow, this runs before its PeriodControl is made.
    controls.Spel3->setChecked(true);
    return controls;
}

} // namespace brovin
