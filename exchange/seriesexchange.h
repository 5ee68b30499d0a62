#pragma once

// The series in and out of the window, beside the prompts: a table pasted from a spreadsheet,
// the series and its results copied as a table, and a CSV file in brovin-calc's format opened
// (from the menu, a drop or the command line) or saved. What comes in is written into the
// controls as the prompts would write it: the count into sNx, so that the lists are rebuilt,
// the rows' texts after the prompts' checks, and the period into sQ, so that the period check
// runs. Every message goes through the prompts.

#include "seriescontrols.h"

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QMimeData;
class QPoint;
class QWidget;

namespace brovin {

class FileDialogs;
class Prompts;

class SeriesExchange : public QObject
{
    Q_OBJECT

public:
    // The commands become actions of window, so that their shortcuts work anywhere in it.
    SeriesExchange(const SeriesControls& controls, Prompts& prompts, FileDialogs& fileDialogs,
                   std::function<int()> currentYear, QWidget* window);

    // The menu of the lists, opened at a point of the screen.
    void popUpMenu(const QPoint& globalPosition);
    [[nodiscard]] QMenu* menu() const { return m_menu; }

    // Ctrl+V: the clipboard's table becomes the series.
    void pasteTable();
    // Ctrl+C: the series and its results go to the clipboard as a table.
    void copyTable();
    // Ctrl+O and Ctrl+S: a file chosen in a dialog.
    void openChosenFile();
    void saveToChosenFile();

    // The file's first series becomes the window's, or a message says why not and the window
    // keeps what it had.
    bool openFile(const QString& path);
    bool saveFile(const QString& path);

    // A drop of one .csv file on widget opens the file; other drops stay the widget's.
    void takeFileDrops(QWidget* widget);
    // The .csv file a drag carries, or the empty text.
    [[nodiscard]] static QString seriesFileIn(const QMimeData* mimeData);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addCommand(const QString& text, QKeyCombination key,
                        void (SeriesExchange::*command)());
    // A context menu request for whatever lies at a point of the main window.
    void requestMenuAgain(const QPoint& globalPosition);
    // The count, then the rows: the lists are rebuilt even when the count stays the same.
    void showSeries(const QStringList& dates, const QStringList& severities);

    SeriesControls m_controls;
    Prompts& m_prompts;
    FileDialogs& m_fileDialogs;
    std::function<int()> m_currentYear;
    QWidget* const m_window;
    QMenu* const m_menu;
    // The file last opened or saved: the save dialog offers it again.
    QString m_lastFile;
};

} // namespace brovin
