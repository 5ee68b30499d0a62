#pragma once

// What the period box must hold after an event that showed the period check's correction
// prompts or the haulm-destruction dialogue, replayed against the boxes the event showed.

#include "exchangereader.h"

#include <QString>

namespace brovin {

// Correction prompts, if any, each offered the too long period the previous answer gave;
// the last answer reads as a period from 1 to 120. Returns sQ's text after the last answer,
// or nothing when no correction prompt was shown.
[[nodiscard]] std::optional<QString> replayCorrections(ExchangeReader& boxes);

// The whole haulm-destruction dialogue: returns the period it must have written.
[[nodiscard]] QString replayHaulmDestruction(ExchangeReader& boxes, int year);

} // namespace brovin
