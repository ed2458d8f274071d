#pragma once

#include <QString>
#include <QStringList>

namespace vellaro {

class DataFiles;

// The values of every "key=value" line of services.txt, trimmed, in file order. The
// file is read anew on every call, so an edit counts from the next use.
QStringList serviceSettings(const DataFiles& files, const QString& key);

} // namespace vellaro
