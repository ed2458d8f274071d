#pragma once

#include "core/AirportProfile.h"
#include "core/DefaultFiles.h"

#include <map>

namespace vellaro {

// Berlin Brandenburg today: BER's parallel runways, its SIDs, IVAO's EDDB and EDWW
// stations, Germany's transition levels and the text ATIS German controllers publish.
class TodayProfile : public AirportProfile {
  public:
    QString homeStation() const override;
    const DefaultFile& builtin(const DefaultFile& feature) const override;
    std::vector<const DefaultFile*>
    filesAtStart(const std::vector<const DefaultFile*>& features) const override;
    QString filesAtStartMessage(const QStringList& written) const override;
    void chooseRunways(const QStringList& lines, const QString& station,
                       const QString& windDirection, const QString& windSpeed,
                       const ApplyRunways& apply) const override;
    QString transitionLevel(double qnh, bool reportHasQnh) const override;
    QString towerText(const AtisInputs& in) const override;
    QString radarText(const AtisInputs& in) const override;
    QString approachText(const AtisInputs& in) const override;
    QString overviewRunways(int line, const QString& code, const QString& extract,
                            const QString& firstExtract,
                            const std::function<QStringList()>& rwyLines) const override;
    QString westChart() const override;
    QString eastChart() const override;
    const std::vector<Ring>& airportRings() const override;
    QString overviewToolTip() const override;
    QString ilsToolTip() const override;

    // The lines of this profile's own data files, by file name; empty for a file it
    // leaves to the feature.
    static QStringList lines(const QString& name);

  private:
    // The lines of the ATIS texts after the greeting; first is the channel line.
    QString compose(const AtisInputs& in, const QString& channel, const QString& greeting,
                    const QString& runwayPrefix) const;

    // This profile's files, each with the feature's message, made when first asked.
    mutable std::map<QString, DefaultFile> files_;
};

} // namespace vellaro
