#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vellaro {

class DataFiles;
struct DefaultFile;

// What an ATIS text is composed from: the weather block as it stands, and the two
// lookups in data files that only some texts need.
struct AtisInputs {
    QString voiceServer;
    QString letterWord;
    QString metarTail;       // the last decoded report from its 8th character
    QString report;          // the last decoded report, whole
    QString transitionLevel; // "TL70"
    QString landing;
    QString takeoff;
    QString station;
    QString timeBox;
    bool immediateContact = false;
    std::function<QString()> departureFrequency; // freq1.txt's "DEP " line, without "DEP "
    std::function<QString()> placeName;          // the station's place in ICAO.txt
};

// An airport world the console is set up for: the built-in contents of its data files,
// how it chooses runways, its transition levels, its ATIS texts and its charts.
class AirportProfile {
  public:
    virtual ~AirportProfile() = default;

    // The ATIS station of a first start, before squawk.txt exists.
    virtual QString homeStation() const = 0;
    // The lines a missing data file is written with: this profile's own, where it has
    // them, else the file the feature brings.
    virtual const DefaultFile& builtin(const DefaultFile& feature) const = 0;
    // The files written at start when missing, in the order they are named; features
    // hands the features' own files by name.
    virtual std::vector<const DefaultFile*>
    filesAtStart(const std::vector<const DefaultFile*>& features) const = 0;
    // The one message naming the files written at start.
    virtual QString filesAtStartMessage(const QStringList& written) const = 0;

    // The runway choice for one station from the lines of rwy.txt and the wind boxes;
    // apply is called for every choice the rule makes, the last one stands.
    using ApplyRunways = std::function<void(const QString& landing, const QString& takeoff)>;
    virtual void chooseRunways(const QStringList& lines, const QString& station,
                               const QString& windDirection, const QString& windSpeed,
                               const ApplyRunways& apply) const = 0;
    // The transition level for a QNH ("TL70"); empty leaves the level as it is.
    virtual QString transitionLevel(double qnh, bool reportHasQnh) const = 0;

    // Empty where the profile composes no text for these inputs.
    virtual QString towerText(const AtisInputs& in) const = 0;
    virtual QString radarText(const AtisInputs& in) const = 0;
    virtual QString approachText(const AtisInputs& in) const = 0;

    // The runway text of line (1 to 3) of the overview for airport code, whose extract
    // is shown on it; firstExtract is the first line's.
    virtual QString overviewRunways(int line, const QString& code, const QString& extract,
                                    const QString& firstExtract,
                                    const std::function<QStringList()>& rwyLines) const = 0;

    // The built-in pictures of the west (below 19) and east SID charts.
    virtual QString westChart() const = 0;
    virtual QString eastChart() const = 0;
    struct Ring {
        const char* airport;
        int left1, top1; // Shape1 on the east chart
        int left2, top2; // Shape2 on the west chart
    };
    virtual const std::vector<Ring>& airportRings() const = 0;

    virtual QString overviewToolTip() const = 0;
    virtual QString ilsToolTip() const = 0;
};

// The profile in force: a "profile=classic" or "profile=today" line of services.txt,
// else the built-in choice of the program that runs the console.
class AirportProfiles {
  public:
    enum class Kind { Classic, Today };
    AirportProfiles(const DataFiles& files, const AirportProfile& classic,
                    const AirportProfile& today);

    void setBuiltin(Kind kind) { builtin_ = kind; }
    Kind kind() const;
    const AirportProfile& active() const { return kind() == Kind::Today ? today_ : classic_; }
    const AirportProfile* operator->() const { return &active(); }

  private:
    const DataFiles& files_;
    const AirportProfile& classic_;
    const AirportProfile& today_;
    Kind builtin_ = Kind::Classic;
};

} // namespace vellaro
