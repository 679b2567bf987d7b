// Frame-rate displays. They count the pictures drawn and the real time between them, so they work while paused.
#pragma once

#include "engine/scene/component.h"

namespace ui {
class Text;
}

/// Hears of each drawn picture.
class DrawCounter : public Component {
public:
    void OnFrame() override;

protected:
    virtual void OnDrawn(float realSeconds) = 0;

private:
    int counted_ = 0;
};

/// Hears of the mean rate at the end of each interval.
class IntervalCounter : public DrawCounter {
public:
    float updateInterval = 0.5f;  ///< Real seconds.

protected:
    virtual void OnInterval(float framesPerSecond) = 0;

private:
    void OnDrawn(float realSeconds) override;

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};

/// Lifts the frame-rate limit too.
class FPSCS : public IntervalCounter {
public:
    Ref<ui::Text> FPSText;

    void OnCreate() override;
    void OnStart() override;

private:
    void OnInterval(float framesPerSecond) override;
};

/// Writes to the text on its own node.
class FPSDisplay : public IntervalCounter {
public:
    bool showMedian = false;
    float medianLearnrate = 0.05f;

    float CurrentFPS() const { return currentFPS; }
    float FPSMedian() const { return median; }
    float FPSAverage() const { return average; }
    void ResetMedianAndAverage() { median = average = 0; }

private:
    void OnInterval(float framesPerSecond) override;

    float currentFPS = 0;
    float median = 0;
    float average = 0;
};

/// A smoothed whole number, renewed with every picture.
class showFPS : public DrawCounter {
public:
    Ref<ui::Text> fpsText;

private:
    void OnDrawn(float realSeconds) override;

    float deltaTime = 0;
};
