#include "profiles/ClassicProfile.h"

#include "core/DefaultFiles.h"
#include "core/Text.h"

namespace vellaro {

using text::left;
using text::mid;
using text::right;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kNotam = QStringLiteral("NOTAM! Please set mode -standby- on GND.");
const QString kSeeLocal = QStringLiteral(", See local ATIS or ACARS.");

struct Tower {
    const char* station;
    QChar direction;
    const char* channel;
    const char* greeting;
    const char* runwayLines[2];
};

const Tower kTowers[] = {
    {"EDDT",
     QLatin1Char('0'),
     "/EDDT_TWR",
     "This is Berlin Tegel Information ",
     {"Expect ILS RWY 08L approach, take-off on request.", "RWY 08R for take-off."}},
    {"EDDT",
     QLatin1Char('2'),
     "/EDDT_TWR",
     "This is Berlin Tegel Information ",
     {"Expect ILS RWY 26R approach, take-off on request.", "RWY 26L for take-off."}},
    {"EDDB",
     QLatin1Char('0'),
     "/EDDB_TWR",
     "This is Berlin Schönefeld Information ",
     {"RWY 07R for landing and take-off.", nullptr}},
    {"EDDB",
     QLatin1Char('2'),
     "/EDDB_TWR",
     "This is Berlin Schönefeld Information ",
     {"RWY 25L for landing and take-off.", nullptr}},
    {"EDDI",
     QLatin1Char('0'),
     "/EDDI_TWR",
     "This is Berlin Tempelhof Information ",
     {"RWY 09R for landing and take-off.", nullptr}},
    {"EDDI",
     QLatin1Char('2'),
     "/EDDI_TWR",
     "This is Berlin Tempelhof Information ",
     {"RWY 27L for landing and take-off.", nullptr}},
};

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

QString ClassicProfile::homeStation() const {
    return QStringLiteral("EDDT");
}

const DefaultFile& ClassicProfile::builtin(const DefaultFile& feature) const {
    return feature;
}

std::vector<const DefaultFile*>
ClassicProfile::filesAtStart(const std::vector<const DefaultFile*>&) const {
    // Each file is written when it is first needed.
    return {};
}

QString ClassicProfile::filesAtStartMessage(const QStringList&) const {
    return {};
}

void ClassicProfile::splitAt180(const QStringList& lines, const QString& station,
                                const QString& windDirection, const ApplyRunways& apply) {
    for (const QString& line : lines) {
        if (left(line, 4) != station) {
            continue;
        }
        const double w = text::numericValue(windDirection);
        const double n = text::numericValue(mid(line, 6, 2));
        if ((w < 180 && n <= 17) || (w >= 180 && n >= 18)) {
            apply(mid(line, 6, 3), mid(line, 10, 3));
        }
    }
}

void ClassicProfile::chooseRunways(const QStringList& lines, const QString& station,
                                   const QString& windDirection, const QString&,
                                   const ApplyRunways& apply) const {
    splitAt180(lines, station, windDirection, apply);
}

QString ClassicProfile::transitionLevel(double q, bool) const {
    if (q <= 978) {
        return QStringLiteral("TL80");
    }
    if (q >= 979 && q <= 1013) {
        return QStringLiteral("TL70");
    }
    if (q >= 1014 && q < 1047) {
        return QStringLiteral("TL60");
    }
    if (q >= 1047 && q <= 1052) {
        return QStringLiteral("TL50");
    }
    return {};
}

QString ClassicProfile::towerText(const AtisInputs& in) const {
    const QString d = left(in.landing, 1);
    const Tower* tower = nullptr;
    for (const Tower& t : kTowers) {
        if (in.station == QLatin1String(t.station) && d == t.direction) {
            tower = &t;
            break;
        }
    }
    if (tower == nullptr) {
        return {};
    }
    const QString& m = in.metarTail;
    QString s = in.voiceServer + u8(tower->channel) + kCrLf;
    s += u8(tower->greeting) + in.letterWord + kCrLf;
    s += QStringLiteral("Time ") + mid(m, 1, 2) + mid(m, 3, 2) + QStringLiteral(" Zulu.") + kCrLf;
    for (const char* line : tower->runwayLines) {
        if (line != nullptr) {
            s += u8(line) + kCrLf;
        }
    }
    s += in.transitionLevel + kCrLf;
    // The rest of the METAR runs straight into the NOTAM sentence, as it always has.
    s += QStringLiteral("Wind is ") + mid(m, 7, 3) + QStringLiteral(" at ") + mid(m, 10, 2) +
         QLatin1Char(' ') + mid(m, 15) + kNotam + kCrLf;
    if (in.immediateContact) {
        s += QStringLiteral("Immediately after DEP contact EDBB_APP on 119.62 !") + kCrLf +
             in.letterWord + QStringLiteral(" - OUT.");
    } else {
        s += QStringLiteral("Advice that you have received information ") + in.letterWord +
             QStringLiteral(" - OUT.");
    }
    return s;
}

QString ClassicProfile::radarText(const AtisInputs& in) const {
    const QString& t = in.timeBox;
    const QString d = left(in.landing, 1);
    QString s = in.voiceServer + QStringLiteral("/EDBB_CTR") + kCrLf;
    s += QStringLiteral("This is Berlin Radar Information ") + in.letterWord + QLatin1Char(' ') +
         left(t, 2) + right(t, 2) + QStringLiteral(" Z") + kCrLf;
    if (d == QLatin1String("0")) {
        s += QStringLiteral("RWY's in use: in direction to the east") + kCrLf;
    } else if (d == QLatin1String("2")) {
        s += QStringLiteral("RWY's in use: in direction to the west") + kCrLf;
    }
    s += in.transitionLevel + kSeeLocal + kCrLf;
    s += kNotam + kCrLf;
    s += QStringLiteral("Advice that you have received information ") + in.letterWord +
         QStringLiteral(" - OUT.");
    return s;
}

QString ClassicProfile::approachText(const AtisInputs& in) const {
    const QString& t = in.timeBox;
    const QString d = left(in.landing, 1);
    const QString& tl = in.transitionLevel;
    QString s = in.voiceServer + QStringLiteral("/EDBB_APP") + kCrLf;
    s += QStringLiteral("Information ") + in.letterWord + QLatin1Char(' ') + left(t, 2) +
         right(t, 2) + QStringLiteral(" Z") + kCrLf;
    s += QStringLiteral("Inform that you have initial contact.") + kCrLf;
    if (d == QLatin1String("0")) {
        s += QStringLiteral("EDDT RWY 08L APP 08R DEP") + kCrLf +
             QStringLiteral("EDDI RWY 09R APP/DEP") + kCrLf +
             QStringLiteral("EDDB RWY 07R APP/DEP") + kCrLf + tl + kSeeLocal;
    } else if (d == QLatin1String("2")) {
        s += QStringLiteral("EDDT RWY 26R APP 26L DEP") + kCrLf +
             QStringLiteral("EDDI RWY 27L APP/DEP") + kCrLf +
             QStringLiteral("EDDB RWY 25L APP/DEP") + kCrLf + tl + kSeeLocal;
    }
    return s;
}

QString ClassicProfile::overviewRunways(int line, const QString& code, const QString&,
                                        const QString& firstExtract,
                                        const std::function<QStringList()>&) const {
    // All three lines follow the first airport's wind; 180 still counts as east, and
    // only the three Berlin airports in their places get a text.
    struct Line {
        const char* airport;
        const char* east;
        const char* west;
    };
    static constexpr Line lines[] = {{"EDDT", "LA=08L TO=08R", "LA=26R TO=26L"},
                                     {"EDDI", "RWY 09R", "RWY 27L"},
                                     {"EDDB", "RWY 07R", "RWY 25L"}};
    if (line < 1 || line > 3 || code != QLatin1String(lines[line - 1].airport)) {
        return {};
    }
    const bool east = text::numericValue(mid(firstExtract, 14, 3)) <= 180;
    return QString::fromLatin1(east ? lines[line - 1].east : lines[line - 1].west);
}

QString ClassicProfile::westChart() const {
    return QStringLiteral("sidwest");
}

QString ClassicProfile::eastChart() const {
    return QStringLiteral("sideast");
}

const std::vector<AirportProfile::Ring>& ClassicProfile::airportRings() const {
    static const std::vector<Ring> rings = {{"EDDT", 2760, 1080, 2700, 1080},
                                            {"EDDI", 3550, 2450, 3480, 2580},
                                            {"EDDB", 4320, 3960, 4240, 4100}};
    return rings;
}

QString ClassicProfile::overviewToolTip() const {
    return QStringLiteral("Zeigt Wind und QNH von EDDT EDDI EDDB und aktive Runways");
}

QString ClassicProfile::ilsToolTip() const {
    return QString::fromUtf8("Gibt ILS-Infos über Tegel, Tempelhof und Schönefeld");
}

} // namespace vellaro
