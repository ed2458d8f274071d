#pragma once

#include <QString>

namespace vellaro {

class AtcClient;
class Clipboard;
class MainWindow;
class SquawksInUse;

// The texts of a strip row, as the clearance and the release request read them.
QString clearanceText(const QString& remarks, const QString& route, const QString& initialClimb,
                      const QString& squawk);
QString releaseText(const QString& callsignBox, const QString& route, const QString& initialClimb);

// Clearance and release request texts for the clipboard.
class Clearance {
  public:
    Clearance(MainWindow& window, Clipboard& clipboard, AtcClient& atc, SquawksInUse& targets);

    // "Fa" of row n: the clearance, and when it marks the row the cleared route and
    // climb go into the labels of the client's target.
    void Fa_Click(int n);
    // The clearance of row n onto the clipboard, then the row colour toggles.
    void fgc(int n);
    // Release request of row n onto the clipboard.
    void releaseRequest(int n);

  private:
    // Red rows become black, any other row red (judged by the callsign box).
    void toggleRowColour(int n);
    // "#LBWP" with the route, "#LBALT" with the initial climb, for row n's target.
    void labelClearance(int n);

    MainWindow& w_;
    Clipboard& clipboard_;
    AtcClient& atc_;
    SquawksInUse& targets_;
};

} // namespace vellaro
