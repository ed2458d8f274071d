#pragma once

#include <QString>

#include <vector>

namespace vellaro {

class AtcClient;
class MainWindow;
struct WeatherState;

// The runways the controller set in the ATC client win over the wind's choice: the
// Land and TakeOff boxes show them, and say so, coloured where the wind speaks for
// others. Without the client's runways the wind's choice stands.
class ClientRunways {
  public:
    ClientRunways(MainWindow& window, const WeatherState& weather, AtcClient& atc);

    // After the runway choice from rwy.txt: it is the wind's choice from now on.
    void afterWindChoice();
    // On the link's refresh, and when the link went down.
    void refresh();

  private:
    // The client's runways for the ATIS airport into the boxes, or the wind's back.
    void apply();

    struct Runways {
        QString airport;
        QString landing;
        QString takeoff;
    };
    MainWindow& w_;
    const WeatherState& weather_;
    AtcClient& atc_;
    QString windLanding_;
    QString windTakeoff_;
    // What the boxes held from the client at the last apply, so that a later refresh
    // without them gives the wind's choice back.
    bool showingClient_ = false;
    std::vector<Runways> client_;
};

} // namespace vellaro
