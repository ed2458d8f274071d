#include "weather/AtisTexts.h"

#include "core/AirportProfile.h"
#include "core/Conventions.h"
#include "core/DataFiles.h"
#include "core/MainWindow.h"
#include "core/Text.h"
#include "core/WeatherState.h"
#include "weather/OkFlash.h"

namespace vellaro {

AtisTexts::AtisTexts(MainWindow& window, const WeatherState& weather, Clipboard& clipboard,
                     OkFlash& flash, const DataFiles& files, const AirportProfiles& profile)
    : w_(window), weather_(weather), clipboard_(clipboard), flash_(flash), files_(files),
      profile_(profile) {
    w_.Command10.onClick = [this] { Command10_Click(); };
    w_.Command34.onClick = [this] { Command34_Click(); };
    w_.Command37.onClick = [this] { Command37_Click(); };
}

AtisInputs AtisTexts::inputs() const {
    const WeatherState& w = weather_;
    AtisInputs in;
    in.voiceServer = w.voiceServer;
    in.letterWord = w.letterWord;
    in.metarTail = w.metarTail;
    in.report = w.metarReport;
    in.transitionLevel = w_.Label2.caption();
    in.landing = w_.Text4.text();
    in.takeoff = w_.Text5.text();
    in.station = w_.Label8.caption();
    in.timeBox = w_.Text6.text();
    in.immediateContact = w.immediateContact;
    in.departureFrequency = [this] {
        for (const QString& line : files_.readLines(QStringLiteral("freq1.txt")).lines) {
            if (line.startsWith(QLatin1String("DEP "))) {
                return line.mid(4);
            }
        }
        return QString();
    };
    in.placeName = [this, station = in.station] {
        if (station.isEmpty()) {
            return QString();
        }
        for (const QString& line : files_.readLines(QStringLiteral("ICAO.txt")).lines) {
            if (text::left(line, 4) == station) {
                // "EDDB   Brandenburg |Berlin": the place is after the bar.
                const QString entry = text::mid(line, 8);
                const qsizetype bar = entry.indexOf(QLatin1Char('|'));
                return text::trim(bar < 0 ? entry : entry.mid(bar + 1));
            }
        }
        return QString();
    };
    return in;
}

QString AtisTexts::towerText() const {
    return profile_->towerText(inputs());
}

QString AtisTexts::radarText() const {
    return profile_->radarText(inputs());
}

QString AtisTexts::approachText() const {
    return profile_->approachText(inputs());
}

void AtisTexts::abc1() {
    const QString s = towerText();
    if (!s.isEmpty()) {
        putOnClipboard(clipboard_, s);
    }
}

void AtisTexts::afterButton() {
    w_.form.setFocus(w_.Command8);
}

void AtisTexts::Command10_Click() {
    w_.Timer6.setInterval(1000);
    flash_.flashOk();
    abc1();
    afterButton();
}

void AtisTexts::Command34_Click() {
    flash_.flashOk();
    putOnClipboard(clipboard_, radarText());
    afterButton();
}

void AtisTexts::Command37_Click() {
    flash_.flashOk();
    putOnClipboard(clipboard_, approachText());
    afterButton();
}

} // namespace vellaro
