#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vellaro {

class AtcClientLink;
class MainWindow;
class ServiceAddresses;

// The console's side of the link to the ATC client's local interface: the requests
// it makes, and the indicator in the main window that shows whether the link is up.
// Without the client every request simply finds nothing.
class AtcClient {
  public:
    AtcClient(MainWindow& window, AtcClientLink& link, const ServiceAddresses& services,
              std::function<bool()> consoleClosed);

    // Start-up: the link connects now, and again whenever it is down.
    void start();
    // Shut-down: the link goes down and stays down.
    void stop();
    bool up() const;

    // The callsign of the target selected in the client, empty when none is.
    std::optional<QString> selectedTarget();
    // The destination of a callsign's flight plan; nothing when it has none.
    std::optional<QString> destinationOf(const QString& callsign);
    // The callsigns of the targets within the client's radar range.
    std::optional<QStringList> targets();
    // The codes a target shows ("#TRPOS"): the one its transponder is set to, and the
    // one in its assigned-squawk label when that holds four octal digits.
    std::optional<QStringList> codesOf(const QString& callsign);
    // The code the client's own allocation gives a target ("#TRSQK"): code set, or the
    // client's message when it refused ("Traffic not assumed."); nothing without an
    // answer.
    struct GeneratedSquawk {
        QString code;
        QString refusal;
    };
    std::optional<GeneratedSquawk> generatedSquawk(const QString& callsign);
    // The report the network uses for a station ("#METAR"); nothing when the client
    // has none or does not answer.
    std::optional<QString> metar(const QString& station);
    // The runways this controller set in the client ("#CTRLRWY"), per airport; the
    // first of several runways in a field.
    struct AirportRunways {
        QString airport;
        QString departure;
        QString arrival;
    };
    std::optional<std::vector<AirportRunways>> controllerRunways();

    // Set a target's labels: assigned squawk ("#LBSQK"), waypoint ("#LBWP") and
    // altitude in hundreds of feet ("#LBALT"). Empty text when the client took it,
    // its message when it refused ("Traffic not assumed."), nothing without an answer.
    std::optional<QString> labelSquawk(const QString& callsign, const QString& code);
    std::optional<QString> labelWaypoint(const QString& callsign, const QString& waypoint);
    std::optional<QString> labelAltitude(const QString& callsign, const QString& hundreds);

    // Told after the indicator has followed the link.
    std::function<void(bool up)> onLinkChanged;

  private:
    // The answer's fields after the command: "#FP;CS;EDDT;EDDM" -> CS, EDDT, EDDM.
    // Nothing for an error or no answer; nothing either when the console was closed
    // during the wait, so no caller goes on.
    std::optional<QStringList> ask(const QString& command, const QStringList& arguments = {});
    std::optional<QString> askRaw(const QString& command, const QStringList& arguments);
    // A request whose only answer is its echo or a refusal.
    std::optional<QString> setLabel(const QString& command, const QString& callsign,
                                    const QString& value);
    void linkChanged(bool up);

    MainWindow& w_;
    AtcClientLink& link_;
    const ServiceAddresses& services_;
    std::function<bool()> consoleClosed_;
};

// The callsign of a strip's callsign box as the ATC client knows it: its last word, in
// capitals ("Condor cfg440" -> "CFG440").
QString clientCallsign(const QString& callsignBox);

// "200" -> "0200"; empty for anything that is no transponder code.
QString transponderCode(const QString& digits);

} // namespace vellaro
