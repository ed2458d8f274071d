#include "core/AirportProfile.h"

#include "core/ServiceSettings.h"

namespace vellaro {

AirportProfiles::AirportProfiles(const DataFiles& files, const AirportProfile& classic,
                                 const AirportProfile& today)
    : files_(files), classic_(classic), today_(today) {}

AirportProfiles::Kind AirportProfiles::kind() const {
    Kind k = builtin_;
    // The last valid line wins; anything else is ignored.
    for (const QString& v : serviceSettings(files_, QStringLiteral("profile"))) {
        if (v.compare(QLatin1String("classic"), Qt::CaseInsensitive) == 0) {
            k = Kind::Classic;
        } else if (v.compare(QLatin1String("today"), Qt::CaseInsensitive) == 0) {
            k = Kind::Today;
        }
    }
    return k;
}

} // namespace vellaro
