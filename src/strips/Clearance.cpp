#include "strips/Clearance.h"

#include "core/Conventions.h"
#include "core/MainWindow.h"
#include "core/Text.h"
#include "network/AtcClient.h"
#include "network/SquawksInUse.h"

namespace vellaro {

QString clearanceText(const QString& remarks, const QString& route, const QString& initialClimb,
                      const QString& squawk) {
    return QStringLiteral("You're cleared to DEST ") + remarks + QStringLiteral(" via ") + route +
           QStringLiteral(" DEP, flight planned route, initial climb ") + initialClimb +
           QStringLiteral("ft, Squawk ") + squawk;
}

QString releaseText(const QString& callsignBox, const QString& route, const QString& initialClimb) {
    // The box may hold the spoken airline name first; the callsign is at its end.
    const QString callsign = text::trim(text::right(callsignBox, 7));
    return QStringLiteral("APP! Request release ") + callsign + QStringLiteral(" via ") + route +
           QStringLiteral(" DEP") + QStringLiteral(", IC=") + initialClimb + QStringLiteral("ft.");
}

namespace {

constexpr qsizetype kWaypointLabelLength = 12;

} // namespace

Clearance::Clearance(MainWindow& window, Clipboard& clipboard, AtcClient& atc,
                     SquawksInUse& targets)
    : w_(window), clipboard_(clipboard), atc_(atc), targets_(targets) {}

void Clearance::Fa_Click(int n) {
    fgc(n);
    if (w_.Text7[n].foreColor() == kRed) {
        labelClearance(n);
    }
}

void Clearance::labelClearance(int n) {
    const QString callsign = clientCallsign(w_.Text7[n].text());
    if (callsign.isEmpty() || !atc_.up() || !targets_.isTarget(callsign)) {
        return;
    }
    QString refusal;
    const auto note = [&refusal](const std::optional<QString>& answer) {
        if (answer && !answer->isEmpty() && refusal.isNull()) {
            refusal = *answer;
        }
    };
    // One word that fits the label: a SID, a fix.
    const QString route = w_.Text9[n].text().trimmed();
    if (!route.isEmpty() && route.size() <= kWaypointLabelLength &&
        !route.contains(QLatin1Char(' '))) {
        note(atc_.labelWaypoint(callsign, route));
    }
    // The climb in hundreds of feet: 5000 -> 50.
    const QString climb = w_.Text12.text().trimmed();
    if (text::allDigits(climb)) {
        note(atc_.labelAltitude(callsign, QString::number(qRound(climb.toDouble() / 100))));
    }
    w_.Text9[n].setToolTip(refusal.isNull() ? QString()
                                            : QStringLiteral("Nicht gesetzt: ") + refusal);
}

void Clearance::fgc(int n) {
    putOnClipboard(clipboard_, clearanceText(w_.Text11[n].text(), w_.Text9[n].text(),
                                             w_.Text12.text(), w_.Text10[n].text()));
    toggleRowColour(n);
}

void Clearance::releaseRequest(int n) {
    putOnClipboard(clipboard_,
                   releaseText(w_.Text7[n].text(), w_.Text9[n].text(), w_.Text12.text()));
}

void Clearance::toggleRowColour(int n) {
    const Colour colour = w_.Text7[n].foreColor() == kRed ? kBlack : kRed;
    for (TextBox* box : w_.row(n)) {
        box->setForeColor(colour);
    }
}

} // namespace vellaro
