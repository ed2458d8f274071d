#pragma once

#include "core/AirportProfile.h"

namespace vellaro {

// Berlin around 2005: Tegel, Tempelhof and Schönefeld, the Berlin radar sector.
class ClassicProfile : public AirportProfile {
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

    // The compass split at 180: eastern winds take runway numbers up to 17, western
    // ones 18 and up; every fitting line is applied in file order.
    static void splitAt180(const QStringList& lines, const QString& station,
                           const QString& windDirection, const ApplyRunways& apply);
};

} // namespace vellaro
