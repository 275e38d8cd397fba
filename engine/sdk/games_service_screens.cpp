/*
 * Builds the sign-in dialog and the leaderboard screens from plain UI objects and handles typing
 * in the dialog. Each screen is a root canvas filled with the Box, Label and PushButton helpers.
 * The dialog is held in signIn_ and the leaderboards in stack_, in the order they were opened, as
 * references that are tested before use because their objects may be gone. Update has to run each
 * frame while the dialog is up, since it reads that frame's keys. Confirm and Cancel both take the
 * dialog down before they call back.
 */
#include "engine/sdk/games_service_screens.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

// The service's own look, apart from the game's art: flat panels in its colours.
constexpr Color SCRIM{0, 0, 0, 0.6f};
constexpr Color PANEL{0.97f, 0.97f, 0.98f, 1};
constexpr Color ACCENT{0.16f, 0.42f, 0.76f, 1};
constexpr Color INK{0.13f, 0.14f, 0.18f, 1};
constexpr Color PROBLEM{0.72f, 0.1f, 0.12f, 1};
constexpr Color FIELD{0.89f, 0.9f, 0.93f, 1};
constexpr Color QUIET_BUTTON{0.82f, 0.83f, 0.87f, 1};
// Opaque, unlike SCRIM: a leaderboard hides the game, while the sign-in dialog only dims it.
constexpr Color BOARD_BACKGROUND{0.11f, 0.13f, 0.2f, 1};
constexpr Color ROW{0.18f, 0.21f, 0.3f, 1};
constexpr Color ROW_PLAYER{0.99f, 0.8f, 0.3f, 1};
constexpr Color ON_DARK{0.96f, 0.96f, 0.98f, 1};
constexpr Vector2 CENTER{0.5f, 0.5f};
// Anchors are fractions of the parent with y = 1 at its top edge, so what hangs from TOP has a
// negative y offset and what stands on the bottom edge (y = 0) a positive one.
constexpr Vector2 TOP{0.5f, 1};
constexpr Vector2 TOP_RIGHT{1, 1};

// Both anchors get the same point, so the box keeps the given size whatever the size of its
// parent. Pass `blocks` for boxes that should take touches themselves; decoration leaves it false.
GameObject* Box(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                Color color, bool blocks = false) {
    GameObject* go = parent->scene().CreateGameObject(name, &parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = blocks;
    return go;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
            Vector2 offset, Vector2 box, Color color, FontStyle style = FontStyle::Normal,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject* go = parent->scene().CreateGameObject(name, &parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = offset;
    rt->sizeDelta = box;
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->fontStyle = style;
    label->alignment = alignment;
    return label;
}

// A blocking Box with a Button and a centred label. The box has to block, as the button's clicks
// arrive through its image.
GameObject* PushButton(GameObject* parent, const std::string& name, const std::string& text, Vector2 anchor,
                       Vector2 offset, Vector2 size, Color color, Color textColor,
                       std::function<void()> onClick) {
    GameObject* go = Box(parent, name, anchor, offset, size, color, true);
    go->AddComponent<Button>()->AddListener(std::move(onClick));
    // The font follows the height: a button 130 high gets 52, one 140 high gets 56.
    Label(go, name + "Label", text, static_cast<int>(size.y * 0.4f), CENTER, {0, 0}, size, textColor,
          FontStyle::Bold);
    return go;
}

// Removes one whole UTF-8 character. Continuation bytes (10xxxxxx) go first, then the byte that
// leads them: for C3 A9 the loop drops A9 and the last line drops C3. An empty string stays empty.
void EraseLastCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

// Counts UTF-8 characters by counting the bytes that are not continuations: 6E C3 A9 is three
// bytes but two characters.
size_t CountCharacters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

// The screen's own element is its backdrop, which covers the screen and takes every touch:
// nothing under it reacts while it is up.
GameObject* GamesServiceScreens::Root(const std::string& name, int order, Color backdrop) {
    GameObject* go = scene_.CreateGameObject(name);
    go->AddComponent<RectTransform>()->Stretch();
    go->AddComponent<Canvas>()->sortingOrder = order;
    go->AddComponent<GraphicRaycaster>();
    go->AddComponent<Image>()->color = backdrop;
    return go;
}

// The callbacks are replaced before the check for an open dialog, so the latest request receives
// the outcome. The name and words of such a later call are ignored, and what the player has typed
// so far stays.
void GamesServiceScreens::ShowSignIn(const std::string& name,
                                     std::function<void(const std::string&)> onConfirm,
                                     std::function<void()> onCancel, const SignInWords& words) {
    onConfirm_ = std::move(onConfirm);
    onCancel_ = std::move(onCancel);
    if (signIn_) return;  // one dialog answers every request made while it is up
    name_ = name;
    // Leaderboards take orders from SORTING_ORDER upwards by their place in the stack, so + 10
    // keeps the dialog above the first ten of them.
    GameObject* root = Root("GamesServiceSignIn", SORTING_ORDER + 10, SCRIM);
    signIn_.Reset(root);

    GameObject* panel = Box(root, "SignInDialog", CENTER, {0, 40}, {900, 720}, PANEL, true);
    Box(panel, "SignInHeader", TOP, {0, -80}, {900, 160}, ACCENT);
    Label(panel, "SignInTitle", "Games service", 60, TOP, {0, -80}, {820, 120}, ON_DARK, FontStyle::Bold);
    Label(panel, "SignInMessage", words.message, 40, TOP, {0, -250}, {800, 130}, INK);
    GameObject* field = Box(panel, "SignInField", TOP, {0, -400}, {780, 120}, FIELD, true);
    Box(field, "SignInFieldLine", {0.5f, 0}, {0, 3}, {780, 6}, ACCENT);
    nameText_.Reset(Label(field, "SignInName", "", 52, CENTER, {0, 0}, {740, 110}, INK, FontStyle::Normal,
                          TextAnchor::MiddleLeft));
    problemText_.Reset(Label(panel, "SignInProblem", "", 36, TOP, {0, -505}, {800, 70}, PROBLEM));
    // The name and problem labels are created empty and filled here, through the same two methods
    // that refresh them later.
    ShowName();
    ShowProblem({});
    PushButton(panel, "CancelSignIn", words.cancel, {0.5f, 0}, {-205, 110}, {370, 130}, QUIET_BUTTON, INK,
               [this] { Cancel(); });
    PushButton(panel, "SignIn", "Sign in", {0.5f, 0}, {205, 110}, {370, 130}, ACCENT, ON_DARK,
               [this] { Confirm(); });
}

void GamesServiceScreens::ShowName() {
    // The bar is a caret drawn after the name; it exists only in the label and never enters name_.
    if (Text* t = nameText_.get()) t->text = name_ + "|";
}

// An empty text hides the label, which is how the problem is cleared.
void GamesServiceScreens::ShowProblem(const std::string& problem) {
    problem_ = problem;
    if (Text* t = problemText_.get()) {
        t->text = problem;
        t->gameObject().SetActive(!problem.empty());
    }
}

// Applies the frame's input in a fixed order: erasures, then typed text, then submit.
void GamesServiceScreens::Update() {
    if (!signIn_) return;
    bool changed = false;
    // Each press counts as a change, even on an empty name, so it also clears a problem on show.
    for (int i = 0; i < Input::eraseKeyPresses(); ++i, changed = true) EraseLastCharacter(name_);
    for (char c : Input::typedText()) {
        // Control characters such as tab or newline are not part of a name.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        // Whole characters only: a multi-byte one is taken or dropped as a unit.
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        // The limit is tested only where a character begins, so the remaining bytes of the last
        // one that fits still get in. At the limit the rest of this frame's text is dropped.
        if (!continuation && CountCharacters(name_) >= MAX_NAME_CHARACTERS) break;
        name_ += c;
        changed = true;
    }
    if (changed) {
        ShowName();
        ShowProblem({});
    }
    // Last, so that characters typed in the same frame as the submit key are part of the name that
    // is checked.
    if (Input::GetSubmitKeyDown()) Confirm();
}

// Runs for both the button and the submit key. A refused name leaves the dialog and its callbacks
// in place, so the player can try again.
void GamesServiceScreens::Confirm() {
    const PlayerNameCheck check = PlayerName::Check(name_);
    if (!check.accepted()) {
        ShowProblem(check.problem);  // the dialog stays, the name as typed, for mending
        return;
    }
    // Taken out first because HideSignIn clears both callbacks. Calling it only after the dialog
    // is gone lets the callback open a new one; ShowSignIn would otherwise find signIn_ still set
    // and return early.
    auto done = std::move(onConfirm_);
    HideSignIn();
    // Hands on the name returned by the check, not the raw text in name_.
    if (done) done(check.name);
}

// Same order as Confirm: save the callback, hide, then call.
void GamesServiceScreens::Cancel() {
    auto done = std::move(onCancel_);
    HideSignIn();
    if (done) done();
}

// Takes the dialog down without telling anyone; callers that owe an answer must move their
// callback out beforehand. The references are reset at once so that signIn_ reads as closed
// straight away.
void GamesServiceScreens::HideSignIn() {
    onConfirm_ = nullptr;
    onCancel_ = nullptr;
    if (GameObject* go = signIn_.get()) Destroy(*go);
    signIn_.Reset(nullptr);
    nameText_.Reset(nullptr);
    problemText_.Reset(nullptr);
    problem_.clear();
}

// Expects the ranking best first, since the top rows are simply its first entries. The entries are
// read only during this call; the labels get their own text.
void GamesServiceScreens::ShowLeaderboard(const std::string& title,
                                          const std::vector<LeaderboardEntry>& ranking,
                                          const std::string& player) {
    // The order is taken before the push below, so the first screen gets SORTING_ORDER + 0 and one
    // opened over it + 1.
    GameObject* root = Root("Leaderboard", SORTING_ORDER + static_cast<int>(stack_.size()), BOARD_BACKGROUND);
    stack_.emplace_back(root);
    Box(root, "LeaderboardHeader", TOP, {0, -130}, {1080, 260}, ACCENT);
    Label(root, "LeaderboardTitle", title, 80, TOP, {0, -105}, {760, 120}, ON_DARK, FontStyle::Bold);
    Label(root, "LeaderboardSubtitle", "Leaderboard", 40, TOP, {0, -195}, {760, 60}, ON_DARK);
    // The listener holds a Ref rather than a raw pointer, so it does not depend on the object
    // still being there when it runs.
    PushButton(root, "CloseLeaderboard", "\xC3\x97", TOP_RIGHT, {-100, -130}, {140, 140}, ACCENT, ON_DARK,
               [this, r = Ref<GameObject>(root)] { Close(r.get()); });

    if (ranking.empty()) {
        Label(root, "LeaderboardEmpty", "No scores yet", 52, CENTER, {0, 0}, {900, 120}, ON_DARK);
        return;
    }
    // The best rows, and the player's own row below them when it is further down.
    std::vector<const LeaderboardEntry*> rows;
    // The whole ranking is walked even once the rows are full, because the player's entry may come
    // later.
    const LeaderboardEntry* own = nullptr;
    for (const LeaderboardEntry& e : ranking) {
        if (e.player == player) own = &e;
        if (rows.size() < SHOWN_ROWS) rows.push_back(&e);
    }
    // Only a rank beyond the shown rows adds a row; otherwise the player would be listed twice.
    if (own && own->rank > static_cast<int>(SHOWN_ROWS)) rows.push_back(own);
    // Rows are 124 high and 140 apart, at -340, -480, -620 and so on, which leaves a gap of 16.
    float y = -340;
    for (const LeaderboardEntry* e : rows) {
        const bool mine = e->player == player;
        const std::string n = std::to_string(e->rank);
        // The rank is part of the object names, so the first row is "LeaderboardRow1" with "Name1"
        // and "Score1" in it.
        GameObject* row = Box(root, "LeaderboardRow" + n, TOP, {0, y}, {980, 124}, mine ? ROW_PLAYER : ROW);
        const Color ink = mine ? INK : ON_DARK;
        Label(row, "Rank" + n, n, 52, {0, 0.5f}, {80, 0}, {120, 110}, ink, FontStyle::Bold);
        Label(row, "Name" + n, e->player, 46, {0, 0.5f}, {450, 0}, {580, 110}, ink,
              mine ? FontStyle::Bold : FontStyle::Normal, TextAnchor::MiddleLeft);
        Label(row, "Score" + n, "\xE2\x98\x85 " + std::to_string(e->score), 48, {1, 0.5f}, {-130, 0},
              {220, 110}, ink, FontStyle::Bold, TextAnchor::MiddleRight);
        y -= 140;
    }
}

// The list stays open beneath a board opened from it, so closing that board brings the player back
// to the list.
void GamesServiceScreens::ShowLeaderboardList(const std::vector<BoardSummary>& boards,
                                              std::function<void(const std::string&)> onOpen) {
    GameObject* root =
        Root("Leaderboards", SORTING_ORDER + static_cast<int>(stack_.size()), BOARD_BACKGROUND);
    stack_.emplace_back(root);
    Box(root, "LeaderboardsHeader", TOP, {0, -130}, {1080, 260}, ACCENT);
    Label(root, "LeaderboardsTitle", "Leaderboards", 80, TOP, {0, -130}, {760, 120}, ON_DARK,
          FontStyle::Bold);
    PushButton(root, "CloseLeaderboards", "\xC3\x97", TOP_RIGHT, {-100, -130}, {140, 140}, ACCENT, ON_DARK,
               [this, r = Ref<GameObject>(root)] { Close(r.get()); });
    float y = -360;
    for (const BoardSummary& b : boards) {
        // The id is copied into the listener because `boards` belongs to the caller and may be
        // gone by the time of a click. The button's own label is left empty; title and score are
        // placed separately below.
        GameObject* entry = PushButton(root, "LeaderboardEntry", "", TOP, {0, y}, {980, 160}, ROW, ON_DARK,
                                       [onOpen, id = b.id] { onOpen(id); });
        Label(entry, "LeaderboardEntryTitle", b.title, 52, {0, 0.5f}, {330, 0}, {580, 120}, ON_DARK,
              FontStyle::Bold, TextAnchor::MiddleLeft);
        // A board without a score shows a dash, which keeps it apart from a real score of 0.
        Label(entry, "LeaderboardEntryScore",
              b.hasScore ? "\xE2\x98\x85 " + std::to_string(b.playerScore) : "-", 48, {1, 0.5f}, {-150, 0},
              {260, 120}, ON_DARK, FontStyle::Bold, TextAnchor::MiddleRight);
        // Entries are 160 high, so a step of 180 leaves 20 between them.
        y -= 180;
    }
}

size_t GamesServiceScreens::openScreens() const {
    size_t n = signIn_ ? 1 : 0;
    // An entry whose object is already gone counts as 0.
    for (const auto& s : stack_) n += static_cast<bool>(s);
    return n;
}

// Closes a screen wherever it is in the stack. With a null pointer it matches an entry whose
// object is already gone, which is then erased with nothing to destroy; a screen not in the stack
// changes nothing.
void GamesServiceScreens::Close(GameObject* screen) {
    for (auto it = stack_.begin(); it != stack_.end(); ++it) {
        if (it->get() != screen) continue;
        if (screen) Destroy(*screen);
        // Erasing invalidates the iterator, so the loop has to end here.
        stack_.erase(it);
        return;
    }
}

// The dialog comes first, as it lies above the boards, and closing it this way counts as
// cancelling, so its listener still gets an answer. After that, dead entries at the top are
// discarded, so that one call closes one visible screen.
bool GamesServiceScreens::CloseTopmost() {
    if (signIn_) {
        Cancel();
        return true;
    }
    while (!stack_.empty() && !stack_.back()) stack_.pop_back();
    if (stack_.empty()) return false;
    Close(stack_.back().get());
    return true;
}

// Uses HideSignIn rather than Cancel, so no callback runs: this is for tearing down, when the
// owner may no longer want answers.
void GamesServiceScreens::CloseAll() {
    HideSignIn();
    for (auto& s : stack_)
        if (GameObject* go = s.get()) Destroy(*go);
    stack_.clear();
}

}  // namespace engine
