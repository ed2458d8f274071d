#include "profiles/TodayProfile.h"

#include "core/DataFiles.h"

namespace vellaro {

namespace {

QStringList icaoNames() {
    // OurAirports' aerodromes in ICAO.txt's own layout, shipped as a resource.
    static const QStringList lines =
        DataFiles::readLinesAt(QStringLiteral(":/profiles/today/ICAO.txt")).lines;
    return lines;
}

} // namespace

QStringList TodayProfile::lines(const QString& name) {
    if (name == QLatin1String("rwy.txt")) {
        return {
            QStringLiteral("EDDB 06R 06L"),
            QStringLiteral("EDDB 24R 24L P5"),
            QString(),
            QStringLiteral("Eingabe-Reihenfolge: ICAO-CODE Landing-RWY TakeOff-RWY P"),
            QString(),
            QStringLiteral("...jeweils für beide Richtungen eintragen!!!"),
            QStringLiteral("Je nach Wind wird automatisch die Richtung mit dem meisten Gegenwind "
                           "in die richtigen Felder eingetragen!"),
            QStringLiteral("Ein P ab Spalte 14 markiert die bevorzugte Richtung, die Zahl danach "
                           "den Rückenwind in Knoten, bis zu dem sie bleibt (P5 = bis 5 kt)."),
            QStringLiteral("Bei VRB oder Windstille gilt die bevorzugte Richtung."),
            QStringLiteral("RWY's die kein R oder L besitzen, bekommen stattdessen ein Leerzeichen "
                           "(z.B. \"ETSH 09  09 \")!"),
        };
    }
    if (name == QLatin1String("shortcut.txt")) {
        // Climb in thousands of feet, key, SID. The first line cannot be matched: its key
        // columns are blanks, which no route is.
        return {
            QStringLiteral("     SIDs Berlin Brandenburg EDDB: AIRAC 2511 (Stand AIRAC 2608)"),
            QStringLiteral("5 a3q ARSAP3Q"),
            QStringLiteral("5 g3q GERGA3Q"),
            QStringLiteral("5 l3q LUROS3Q"),
            QStringLiteral("8 s3q SUKIP3Q"),
            QStringLiteral("8 k1q KISUC1Q"),
            QStringLiteral("4 a3z ARSAP3Z"),
            QStringLiteral("4 g3z GERGA3Z"),
            QStringLiteral("4 l3z LUROS3Z"),
            QStringLiteral("5 a4b ARSAP4B"),
            QStringLiteral("5 g4b GERGA4B"),
            QStringLiteral("5 l4b LUROS4B"),
            QStringLiteral("5 s4b SUKIP4B"),
            QStringLiteral("5 k1b KISUC1B"),
            QStringLiteral("5 a4n ARSAP4N"),
            QStringLiteral("5 g4n GERGA4N"),
            QStringLiteral("5 l4n LUROS4N"),
            QStringLiteral("5 s4n SUKIP4N"),
            QStringLiteral("5 k1n KISUC1N"),
            QStringLiteral("5 a3a ARSAP3A"),
            QStringLiteral("5 l3a LUROS3A"),
            QStringLiteral("5 s3a SUKIP3A"),
            QStringLiteral("5 k1a KISUC1A"),
            QStringLiteral("5 b1a BIKPO1A"),
            QStringLiteral("4 a3m ARSAP3M"),
            QStringLiteral("4 l3m LUROS3M"),
            QStringLiteral("4 b1m BIKPO1M"),
        };
    }
    if (name == QLatin1String("metar.txt")) {
        return {QStringLiteral("EDDB"),
                QStringLiteral("ETSH"),
                QStringLiteral("EDDP"),
                QString(),
                QStringLiteral("Hier müssen 3 ICAO-Codes eingetragen werden."),
                QStringLiteral("Es werden auch nur insgesamt 3 angezeigt.")};
    }
    if (name == QLatin1String("control.txt")) {
        return {
            QStringLiteral("EDDB_DEL"),   QStringLiteral("EDDB_A_GND"), QStringLiteral("EDDB_GND"),
            QStringLiteral("EDDB_N_GND"), QStringLiteral("EDDB_S_GND"), QStringLiteral("EDDB_TWR"),
            QStringLiteral("EDDB_N_TWR"), QStringLiteral("EDDB_S_TWR"), QStringLiteral("EDDB_APP"),
            QStringLiteral("EDDB_D_APP"), QStringLiteral("EDDB_DEP"),   QStringLiteral("EDWW_CTR"),
            QStringLiteral("EDWW_E_CTR"), QStringLiteral("EDWW_W_CTR")};
    }
    if (name == QLatin1String("ils.txt")) {
        // The south runway's pair of identifiers and frequencies is not confirmed.
        return {QStringLiteral("Berlin Brandenburg:"),
                QStringLiteral("ILS 06L / 110.70 / IBNE / 064.5° / 3600m"),
                QStringLiteral("ILS 06R / 109.70 (?) / IBSE (?) / 064.5° / 4000m"),
                QStringLiteral("ILS 24L / 109.50 (?) / IBSW (?) / 244.5° / 4000m"),
                QStringLiteral("ILS 24R / 109.90 / IBNW / 244.5° / 3600m")};
    }
    if (name == QLatin1String("freq1.txt")) {
        return {QStringLiteral("APP 119.630"),   QStringLiteral("DEP 120.340"),
                QStringLiteral("DIR 121.130"),   QStringLiteral("CTR 125.025"),
                QStringLiteral("CTR-E 136.050"), QStringLiteral("CTR-W 126.325")};
    }
    if (name == QLatin1String("freq2.txt")) {
        return {QStringLiteral("BER DEL 121.605"), QStringLiteral("BER APN 121.855"),
                QStringLiteral("BER GND 121.705"), QStringLiteral("BER GND-N 129.505"),
                QStringLiteral("BER TWR 120.030"), QStringLiteral("BER TWR-S 118.805")};
    }
    if (name == QLatin1String("ICAO.txt")) {
        return icaoNames();
    }
    return {};
}

} // namespace vellaro
