#include "core/ServiceSettings.h"

#include "core/DataFiles.h"

namespace vellaro {

QStringList serviceSettings(const DataFiles& files, const QString& key) {
    QStringList values;
    const auto r = files.readLines(QStringLiteral("services.txt"));
    for (const QString& line : r.lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed() == key) {
            values.append(line.mid(eq + 1).trimmed());
        }
    }
    return values;
}

} // namespace vellaro
