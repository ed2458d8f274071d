#pragma once

#include <functional>
#include <vector>

namespace vellaro {

class AirportProfiles;
class ChartWindow;
class DataFiles;
class MessageBoxService;
class GroundInfoWindow;
class MainWindow;
class MiniInfoWindow;
class ScreenInfo;
class SidCharts;
class Squawk;
class TodaysFlightsWindow;
struct ConsoleState;
struct DefaultFile;
struct WeatherState;

// Start-up and shut-down of the console, and the always-on-top switch.
class Lifecycle {
  public:
    struct Windows {
        MainWindow& main;
        MiniInfoWindow& mini;
        TodaysFlightsWindow& today;
        GroundInfoWindow& ground;
        ChartWindow& charts;
    };
    // What the profile's start writes: the data folder, the message box, and the
    // features' own built-in files.
    struct StartFiles {
        const DataFiles& files;
        MessageBoxService& messages;
        std::vector<const DefaultFile*> builtin;
    };
    Lifecycle(Windows windows, ConsoleState& state, WeatherState& weather, ScreenInfo& screen,
              Squawk& squawk, SidCharts& charts, const AirportProfiles& profile,
              StartFiles startFiles, std::function<void()> endProgram);

    void Form_Load();
    void Form_Unload();
    void Check1_Click();

  private:
    // Writes the profile's files that are missing, and names them in one message.
    void writeStartFiles();

    Windows win_;
    ConsoleState& state_;
    WeatherState& weather_;
    ScreenInfo& screen_;
    Squawk& squawk_;
    SidCharts& sidCharts_;
    const AirportProfiles& profile_;
    StartFiles startFiles_;
    std::function<void()> endProgram_;
};

} // namespace vellaro
