#include "weather/ClientRunways.h"

#include "core/MainWindow.h"
#include "core/WeatherState.h"
#include "network/AtcClient.h"

namespace vellaro {

namespace {

constexpr Colour kDisagrees = 0x80C0FF;
const QString kFromClient = QStringLiteral("Pisten aus dem ATC-Client");

} // namespace

ClientRunways::ClientRunways(MainWindow& window, const WeatherState& weather, AtcClient& atc)
    : w_(window), weather_(weather), atc_(atc) {}

void ClientRunways::afterWindChoice() {
    windLanding_ = w_.Text4.text();
    windTakeoff_ = w_.Text5.text();
    showingClient_ = false;
    apply();
}

void ClientRunways::refresh() {
    client_.clear();
    if (atc_.up()) {
        if (const auto airports = atc_.controllerRunways()) {
            for (const auto& a : *airports) {
                client_.push_back({a.airport, a.arrival, a.departure});
            }
        }
    }
    apply();
}

void ClientRunways::apply() {
    TextBox& land = w_.Text4;
    TextBox& takeoff = w_.Text5;
    // The airport of the weather block: the one last decoded, else the one asked for.
    QString airport = w_.Label8.caption().trimmed().toUpper();
    if (airport.isEmpty()) {
        airport = weather_.requestIcao.trimmed().toUpper();
    }
    const Runways* set = nullptr;
    if (atc_.up()) {
        for (const Runways& r : client_) {
            if (r.airport == airport && (!r.landing.isEmpty() || !r.takeoff.isEmpty())) {
                set = &r;
            }
        }
    }
    if (set == nullptr) {
        if (showingClient_) {
            land.setText(windLanding_);
            takeoff.setText(windTakeoff_);
            showingClient_ = false;
        }
        for (TextBox* box : {&land, &takeoff}) {
            box->setBackColor(kDefaultColour);
            box->setToolTip(QString());
        }
        return;
    }
    land.setText(set->landing);
    takeoff.setText(set->takeoff);
    showingClient_ = true;
    const bool windChose = !windLanding_.trimmed().isEmpty() || !windTakeoff_.trimmed().isEmpty();
    const bool agree =
        windLanding_.trimmed() == set->landing && windTakeoff_.trimmed() == set->takeoff;
    const QString tip = windChose && !agree
                            ? kFromClient + QStringLiteral("; Wind spricht für ") +
                                  windLanding_.trimmed() + QLatin1Char('/') + windTakeoff_.trimmed()
                            : kFromClient;
    for (TextBox* box : {&land, &takeoff}) {
        box->setBackColor(windChose && !agree ? kDisagrees : kDefaultColour);
        box->setToolTip(tip);
    }
}

} // namespace vellaro
