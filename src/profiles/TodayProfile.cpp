#include "profiles/TodayProfile.h"

#include "core/Text.h"
#include "profiles/ClassicProfile.h"

#include <QtMath>

#include <cmath>
#include <optional>

namespace vellaro {

using text::left;
using text::mid;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The files of a first start, in the order the message names them.
const char* const kStartFiles[] = {"airlines.txt", "shortcut.txt", "rwy.txt",
                                   "metar.txt",    "control.txt",  "ils.txt",
                                   "freq1.txt",    "freq2.txt",    "ICAO.txt"};

struct RunwayLine {
    QString landing;
    QString takeoff;
    double heading = 0;
    std::optional<int> tailwindLimitTenths; // "P5" from column 14: the preferred direction
};

// Components in tenths of a knot, so that equal after rounding compares equal.
int headwindTenths(double direction, double speed, double heading) {
    return static_cast<int>(
        std::lround(speed * std::cos(qDegreesToRadians(direction - heading)) * 10));
}

} // namespace

QString TodayProfile::homeStation() const {
    return QStringLiteral("EDDB");
}

const DefaultFile& TodayProfile::builtin(const DefaultFile& feature) const {
    auto it = files_.find(feature.name);
    if (it == files_.end()) {
        QStringList own = lines(feature.name);
        if (own.isEmpty()) {
            return feature;
        }
        it = files_.emplace(feature.name, DefaultFile{feature.name, own, feature.createdMessage})
                 .first;
    }
    return it->second;
}

std::vector<const DefaultFile*>
TodayProfile::filesAtStart(const std::vector<const DefaultFile*>& features) const {
    std::vector<const DefaultFile*> out;
    for (const char* name : kStartFiles) {
        const QString n = QString::fromLatin1(name);
        const DefaultFile* file = nullptr;
        for (const DefaultFile* f : features) {
            if (f->name == n) {
                file = &builtin(*f);
            }
        }
        if (file == nullptr) {
            // A file no feature writes (ICAO.txt): this profile's alone, without a message.
            if (lines(n).isEmpty()) {
                continue;
            }
            const DefaultFile own{n, {}, {}};
            file = &builtin(own);
        }
        out.push_back(file);
    }
    return out;
}

QString TodayProfile::filesAtStartMessage(const QStringList& written) const {
    return QString::fromUtf8("Vellaro hat für Berlin Brandenburg diese Dateien angelegt: ") +
           written.join(QStringLiteral(", ")) +
           QString::fromUtf8(". Sie können sie mit einem Texteditor für Ihren Flughafen ändern.");
}

void TodayProfile::chooseRunways(const QStringList& lines, const QString& station,
                                 const QString& windDirection, const QString& windSpeed,
                                 const ApplyRunways& apply) const {
    std::vector<RunwayLine> found;
    const RunwayLine* preferred = nullptr;
    for (const QString& line : lines) {
        if (left(line, 4) != station) {
            continue;
        }
        RunwayLine r{mid(line, 6, 3), mid(line, 10, 3), text::numericValue(mid(line, 6, 2)) * 10,
                     std::nullopt};
        const QString limit = mid(line, 15, 1);
        if (mid(line, 14, 1) == QLatin1String("P") && !limit.isEmpty() && limit[0].isDigit()) {
            r.tailwindLimitTenths =
                static_cast<int>(std::lround(text::numericValue(mid(line, 15)) * 10));
        }
        found.push_back(r);
    }
    if (found.empty()) {
        return;
    }
    for (const RunwayLine& r : found) {
        if (r.tailwindLimitTenths) {
            preferred = &r;
            break;
        }
    }
    const bool measured = text::allDigits(windDirection) && text::allDigits(windSpeed) &&
                          text::numericValue(windSpeed) > 0;
    if (!measured) {
        // Variable or calm: the preferred direction, or the compass split without one.
        if (preferred != nullptr) {
            apply(preferred->landing, preferred->takeoff);
        } else {
            ClassicProfile::splitAt180(lines, station, windDirection, apply);
        }
        return;
    }
    const double direction = text::numericValue(windDirection);
    const double speed = text::numericValue(windSpeed);
    if (preferred != nullptr &&
        -headwindTenths(direction, speed, preferred->heading) <= *preferred->tailwindLimitTenths) {
        apply(preferred->landing, preferred->takeoff);
        return;
    }
    const RunwayLine* best = nullptr;
    int bestWind = 0;
    for (const RunwayLine& r : found) {
        const int h = headwindTenths(direction, speed, r.heading);
        if (best == nullptr || h > bestWind || (h == bestWind && &r == preferred)) {
            best = &r;
            bestWind = h;
        }
    }
    apply(best->landing, best->takeoff);
}

QString TodayProfile::transitionLevel(double q, bool reportHasQnh) const {
    if (!reportHasQnh) {
        return {};
    }
    struct Band {
        double below;
        const char* level;
    };
    static constexpr Band bands[] = {{943, "TL90"}, {978, "TL80"}, {1014, "TL70"}, {1051, "TL60"}};
    for (const Band& b : bands) {
        if (q < b.below) {
            return QString::fromLatin1(b.level);
        }
    }
    return QStringLiteral("TL50");
}

QString TodayProfile::compose(const AtisInputs& in, const QString& channel, const QString& greeting,
                              const QString& runwayPrefix) const {
    const QString w = in.letterWord.toUpper();
    // The observation time of "EDDB 121520Z ...".
    const QString hhmm = mid(in.report, 8, 4);
    QString digits;
    for (QChar c : in.transitionLevel) {
        if (c.isDigit()) {
            digits += c;
        }
    }
    QString rwy;
    if (!in.landing.isEmpty()) {
        rwy += QStringLiteral("ARR RWY ") + in.landing + QStringLiteral(" / ");
    }
    if (!in.takeoff.isEmpty()) {
        rwy += QStringLiteral("DEP RWY ") + in.takeoff + QStringLiteral(" / ");
    }
    rwy += QStringLiteral("TRL FL") + digits + QStringLiteral(" / TA 5000FT");

    QStringList lines;
    lines << in.voiceServer + channel;
    lines << greeting + w + QStringLiteral(" recorded at ") + hhmm + QStringLiteral("z");
    lines << in.report;
    lines << runwayPrefix + rwy;
    if (in.immediateContact && in.departureFrequency) {
        const QString dep = in.departureFrequency();
        if (!dep.isNull()) {
            lines << QStringLiteral("Departure frequency ") + dep;
        }
    }
    lines << QStringLiteral("CONFIRM ATIS INFO ") + w + QStringLiteral(" on initial contact");
    return lines.join(kCrLf);
}

QString TodayProfile::towerText(const AtisInputs& in) const {
    QString place = in.placeName ? in.placeName() : QString();
    if (place.isEmpty()) {
        place = in.station;
    }
    return compose(in, QStringLiteral("/") + in.station + QStringLiteral("_TWR"),
                   place + QStringLiteral(" Tower information "), QString());
}

QString TodayProfile::radarText(const AtisInputs& in) const {
    return compose(in, QStringLiteral("/EDWW_CTR"), QStringLiteral("Bremen Radar information "),
                   in.station + QLatin1Char(' '));
}

QString TodayProfile::approachText(const AtisInputs& in) const {
    return compose(in, QStringLiteral("/EDDB_APP"), QStringLiteral("Bremen Radar information "),
                   in.station + QLatin1Char(' '));
}

QString TodayProfile::overviewRunways(int, const QString& code, const QString& extract,
                                      const QString&,
                                      const std::function<QStringList()>& rwyLines) const {
    if (code.isEmpty()) {
        return {};
    }
    // Each airport by the wind its own line shows.
    QString shown;
    chooseRunways(rwyLines(), code, mid(extract, 14, 3), mid(extract, 17, 2),
                  [&shown](const QString& landing, const QString& takeoff) {
                      shown = QStringLiteral("LA=") + landing + QStringLiteral(" TO=") + takeoff;
                  });
    return shown;
}

QString TodayProfile::westChart() const {
    return QStringLiteral("ber06");
}

QString TodayProfile::eastChart() const {
    return QStringLiteral("ber24");
}

const std::vector<AirportProfile::Ring>& TodayProfile::airportRings() const {
    static const std::vector<Ring> rings = {{"EDDB", 3893, 1943, 1943, 2543}};
    return rings;
}

QString TodayProfile::overviewToolTip() const {
    return QString::fromUtf8("Zeigt Wind, QNH und aktive Runways der drei Flughäfen aus metar.txt");
}

QString TodayProfile::ilsToolTip() const {
    return QString::fromUtf8("Gibt ILS-Infos über Berlin Brandenburg");
}

} // namespace vellaro
