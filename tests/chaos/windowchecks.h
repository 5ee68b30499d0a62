#pragma once

// What must hold after every event:
// - sQ holds a period in plain digits from 1 to 120;
// - sNuch, sTx, sX and sR have as many rows as the count in sNx reads (none below 1 or
//   above 32767), all of one height;
// - sNuch numbers its rows from 1, and sTx and sX hold what the model of assessment entry
//   says;
// - the results and the rows of sR are blank or numbers in their patterns: never "nan",
//   "inf" or "-0.000";
// - at most one About box is open.

#include "entrymodel.h"

#include <QString>

namespace brovin {

class MainWindow;

class WindowChecks
{
public:
    WindowChecks(const MainWindow& window, const EntryModel& model);

    // The first problem found, or the empty text.
    [[nodiscard]] QString all() const;
    // After a rebuild: sR holds blank entries.
    [[nodiscard]] QString rebuiltLists() const;

    [[nodiscard]] static int aboutBoxes();

private:
    [[nodiscard]] QString period() const;
    [[nodiscard]] QString lists() const;
    [[nodiscard]] QString results() const;

    const MainWindow& m_window;
    const EntryModel& m_model;
};

} // namespace brovin
