#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace brovin {

// The texts as the model takes them: UTF-8 standard strings.
[[nodiscard]] inline std::vector<std::string> stdStrings(const QStringList& texts)
{
    std::vector<std::string> strings;
    strings.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts)
        strings.push_back(text.toStdString());
    return strings;
}

} // namespace brovin
