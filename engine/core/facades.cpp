// The static accessors of the running engine (Time, Input, Screen, SceneManager).
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

namespace {
// Looks the engine up on each call instead of keeping a reference, so the accessors follow
// whichever engine is current at that moment.
TimeState& T() {
    return Engine::Current().time();
}
InputState& I() {
    return Engine::Current().input();
}
}  // namespace

float Time::deltaTime() {
    // During a fixed step this yields the step length, so code that scales by deltaTime works
    // unchanged in both kinds of update.
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::unscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, so -0.5 stops scaled time rather than running it backwards.
    T().timeScale = scale < 0 ? 0 : scale;
}
float Time::time() {
    // Float steps widen as the clock grows: past 131072 seconds they are 1/64 s, too coarse for
    // timing single frames.
    return static_cast<float>(T().time);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtimeSinceStartup);
}
long Time::frameCount() {
    return T().frameCount;
}
int Time::targetFrameRate() {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
}

bool Input::GetPointerDown() {
    return I().pointerDown;
}
bool Input::GetPointerUp() {
    return I().pointerUp;
}
bool Input::GetPointer() {
    return I().pointerHeld;
}
Vector2 Input::pointerPosition() {
    return I().pointerPosition;
}
bool Input::GetBackKeyDown() {
    return I().backKeyDown;
}
const std::string& Input::typedText() {
    // This refers to the engine's own string, not a copy, so a caller that wants to keep the text
    // must copy it.
    return I().typedText;
}
int Input::eraseKeyPresses() {
    return I().eraseKeyPresses;
}
bool Input::GetSubmitKeyDown() {
    return I().submitKeyDown;
}
bool Input::multiTouchEnabled() {
    return I().multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool value) {
    I().multiTouchEnabled = value;
}

int Screen::width() {
    return Engine::Current().config().screenWidth;
}
int Screen::height() {
    return Engine::Current().config().screenHeight;
}
int Screen::bottomInset() {
    return Engine::Current().config().screenBottomInset;
}
void Screen::SetBottomInset(int pixels) {
    EngineConfig& c = Engine::Current().config();
    // Held within 0 and the screen height as it is at this call: with a height of 1920, 2500
    // becomes 1920 and -5 becomes 0. The top inset is not considered.
    c.screenBottomInset = pixels < 0 ? 0 : (pixels > c.screenHeight ? c.screenHeight : pixels);
}
int Screen::topInset() {
    return Engine::Current().config().screenTopInset;
}
void Screen::SetTopInset(int pixels) {
    EngineConfig& c = Engine::Current().config();
    c.screenTopInset = pixels < 0 ? 0 : (pixels > c.screenHeight ? c.screenHeight : pixels);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Engine::Current().LoadSceneAsync(buildIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::SwapSceneAsync(int unloadIndex, int loadIndex) {
    // The engine takes the scene to load first, the reverse of this method's parameter order.
    return Engine::Current().LoadSceneAsync(loadIndex, unloadIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return Engine::Current().UnloadSceneAsync(buildIndex);
}
void SceneManager::LoadScene(int buildIndex) {
    Engine::Current().LoadScene(buildIndex);
}
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    return Engine::Current().GetScene(buildIndex);
}
bool SceneManager::IsLoaded(int buildIndex) {
    return GetSceneByBuildIndex(buildIndex) != nullptr;
}
void SceneManager::DontDestroyOnLoad(GameObject& root) {
    // The whole subtree moves, and a root that still has a parent is detached from it on the way.
    root.MoveToScene(Engine::Current().persistentScene());
}

void SceneCatalogue::Register(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its earlier name and builder.
    entries_[buildIndex] = {std::move(name), std::move(builder)};
}
const std::string& SceneCatalogue::NameOf(int buildIndex) const {
    // at() throws std::out_of_range for an index that has no entry.
    return entries_.at(buildIndex).name;
}
const SceneBuilder& SceneCatalogue::BuilderOf(int buildIndex) const {
    return entries_.at(buildIndex).builder;
}

}  // namespace engine
