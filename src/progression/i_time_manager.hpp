#pragma once
// What the data manager needs of the time manager. The time manager keeps its own record of the
// save up to date; the data manager only tells it about start-up, pauses and resumes.
namespace game {

class ITimeManager {
public:
    virtual ~ITimeManager() = default;
    virtual void Init() = 0;           // may block while it asks for internet time
    virtual void OverwriteData() = 0;  // apply the time elapsed since the saved date-time
    virtual void ApplicationPause() = 0;
    virtual void ApplicationResume() = 0;
};

}  // namespace game
