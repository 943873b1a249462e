#include "game/services/parental_gate/parental_lock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/gui/interface.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/sequence/sequence.h"
#include "game/common/fullscreen_overlay.h"
#include "game/services/device_info.h"

namespace game {

namespace {

engine::Ref<ParentalLock> gCurrent;
bool gVisible = false;

// Keeps the rest after a wrong answer. A scene object that outlives scene changes, so a fresh
// world (a test, a new launch) starts without one.
class ParentalLockRest final : public engine::Component {
public:
    float until = 0.0f;  // game time
};
engine::Ref<ParentalLockRest> gRest;

void StartRest() {
    ParentalLockRest* rest = gRest.Get();
    if (!rest) {
        auto* object = engine::GameObject::Create("ParentalLockRest");
        engine::DontDestroyOnLoad(object);
        rest = object->AddComponent<ParentalLockRest>();
        gRest = rest;
    }
    rest->until = engine::Time::time() + ParentalLock::kRestSeconds;
}

// How tall the card's words stand, from the top of an accent to the bottom of a "p", as a share
// of the font size (measured on the drawn card).
constexpr float kTextHeight = 0.65f;

std::shared_ptr<engine::Font> LoadFont(const std::string& path) {
    // Fonts come by resource name only: a file path in the text cannot reach the disk.
    if (auto font = engine::Resources::Load<engine::Font>(path)) return font;
    engine::Log::Warning("[gate] no font '" + path + "'; using the default font");
    return engine::Font::Default();
}

}  // namespace

void ParentalLock::Show(ParentalLockDelegate onComplete) {
    if (gVisible) {
        engine::Log::Info("[gate] a gate is already open; answering the new request no");
        if (onComplete) onComplete(false);
        return;
    }
    if (RestRemaining() > 0.0f) {
        // Mashing the button cannot try its luck: the button shows the rest, the gate stays shut.
        engine::Log::Info("[gate] resting after a wrong answer; answering no");
        if (onComplete) onComplete(false);
        return;
    }
    gVisible = true;
    auto* object = engine::GameObject::Create("ParentalLock");
    auto* lock = object->AddComponent<ParentalLock>();
    lock->OnComplete = std::move(onComplete);
    lock->guiActive = true;
}

bool ParentalLock::visible() {
    return gVisible;
}

ParentalLock* ParentalLock::Current() {
    return gCurrent.Get();
}

float ParentalLock::RestRemaining() {
    const ParentalLockRest* rest = gRest.Get();
    return rest ? std::max(0.0f, rest->until - engine::Time::time()) : 0.0f;
}

int ParentalLock::InstructionFontSize(float dpi) {
    // A screen that does not say its density (a desktop window) gets the pixel floor: a
    // monitor is read from further away than a tablet, and its pixels are larger.
    const float physical = dpi > 0.0f ? kInstructionMm * dpi / 25.4f : 0.0f;
    const float letterPixels = std::max(physical, kMinInstructionPixels);
    return int(std::lround(letterPixels / kTextHeight));
}

void ParentalLock::Awake() {
    gCurrent = this;
    resolution = DisplayMetricsUtil::ResolutionFor(engine::Screen::dpi());
    transform()->SetLocalScale(engine::Vector3(0.0f));
    transform()->SetLocalPosition(engine::Vector3(0.5f, 0.5f, 0.0f));

    // An invisible interface element over the whole screen keeps the scene's own buttons from
    // taking the fingers meant for the gate.
    auto* blockerObject = engine::GameObject::Create("GateBlocker", transform());
    blockerObject->AddComponent<engine::Canvas>()->sortingOrder = 300;
    blocker_ = blockerObject->AddComponent<engine::CanvasElement>();
    blocker_->rect = {0, 0, float(engine::Screen::width()), float(engine::Screen::height())};

    auto* dim = gameObject()->AddComponent<FullscreenOverlay>();
    dim->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    dim->GUIDepth = 1;  // under the card

    const ParentalLockMetrics metrics = MetricsFor(Size());
    background = engine::Resources::Load<engine::Texture2D>(std::string("parental_lock") +
                                                            metrics.texSuffix);
    if (!background) engine::Log::Warning("[gate] no card texture; drawing the words alone");

    const std::string language = DeviceInfo::GetString("Language");
    if (auto text =
            engine::Resources::Load<engine::TextAsset>(ParentalLockLocalization::kResourcePath)) {
        texts_ = ParentalLockLocalization::Parse(text->text(), language);
    } else {
        engine::Log::Warning("[gate] no localization text; using the built-in English texts");
        texts_ = ParentalLockLocalization::Defaults();
    }
    titleFont = messageFont = LoadFont(texts_.font);
    fontPadding = texts_.fontPadding;
}

void ParentalLock::OnEnable() {
    const engine::SwipeDirection asked = ParentalLockDecision::RandomDirection();
    decision_.Begin(asked, ParentalLockDecision::RandomCode(), engine::Time::time());
    instruction_ = texts_.Instruction(direction());
    keyboard_ = texts_.KeyboardInstruction(code());
    // The card shows the question to anyone who looks; the log says it for scripted sessions.
    const char* names[] = {"", "right", "left", "", "up", "", "", "", "down"};
    std::string typed;
    for (int digit : code())
        typed += char('0' + digit);
    engine::Log::Info(std::string("[gate] open, asking for a two-finger swipe ") +
                      names[int(direction())] + " or the code " + typed);
    using engine::FingerGestures;
    downId_ = FingerGestures::OnFingerDown.Subscribe([this](int index, engine::Vector2) {
        decision_.OnFingerDown();
        engine::Log::Debug(
            "OnFingerDown -> Fingers down: " + std::to_string(decision_.fingersDown()) +
            " (finger " + std::to_string(index) + ")");
    });
    upId_ = FingerGestures::OnFingerUp.Subscribe([this](int, engine::Vector2, float held) {
        if (decision_.fingersDown() == 0) {
            engine::Log::Debug("Finger up without being down");
            return;
        }
        engine::Log::Debug("OnFingerUp -> Fingers down: " +
                           std::to_string(decision_.fingersDown()));
        // The finger lifting is no longer among the touches when its up is raised.
        if (decision_.OnFingerUp(engine::Time::time(), held, FingerGestures::touchCount()) ==
            ParentalLockDecision::FingerUp::Close)
            BeginClosing();
    });
    swipeId_ = FingerGestures::OnTwoFingerSwipe.Subscribe(
        [this](engine::Vector2, engine::SwipeDirection d, float) {
            decision_.OnTwoFingerSwipe(d);
        });
}

void ParentalLock::Update() {
    if (auto* blocker = blocker_.Get())
        blocker->rect = {0, 0, float(engine::Screen::width()), float(engine::Screen::height())};
    for (const engine::InputEvent& e : engine::Input::frameEvents())
        if (decision_.OnInputEvent(e)) BeginClosing();
}

void ParentalLock::OnGUI() {
    if (!guiActive) return;
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    const float s = MetricsFor(Size()).contentScale;

    engine::GUIStyle message;
    message.font = messageFont;
    message.alignment = engine::TextAnchor::MiddleCenter;
    message.textColor = engine::Color::Black();
    message.fontSize = InstructionFontSize(engine::Screen::dpi());
    engine::GUIStyle title = message;
    title.font = titleFont;
    title.textColor = engine::Color(0.24f, 0.17f, 0.24f, 1.0f);  // the palette's ink
    engine::GUIStyle keys = message;
    auto scaleTo = [&](int size) {
        message.fontSize = size;
        title.fontSize = size * 5 / 4;
        keys.fontSize = size * 9 / 10;
    };
    scaleTo(message.fontSize);
    // The longest line must fit a card that fits the screen: only then do the letters shrink.
    auto widest = [&] {
        return std::max({engine::GUI::CalcSize(texts_.title, title).x,
                         engine::GUI::CalcSize(instruction_, message).x,
                         engine::GUI::CalcSize(keyboard_, keys).x});
    };
    const float room = W * 0.94f;
    for (float wide = widest();
         wide + 1.5f * float(message.fontSize) > room && message.fontSize > 10; wide = widest())
        scaleTo(message.fontSize - 2);
    const float m = float(message.fontSize);
    title.padding.bottom = message.padding.bottom = keys.padding.bottom = int(s * fontPadding);

    // The card picture stretches to hold the words; its title band and fingertips keep their
    // places (the title at a fifth of its height, the fingertips at the bottom).
    const float texW = background ? float(background->width()) : 300.0f * s;
    const float texH = background ? float(background->height()) : 190.0f * s;
    const float w = std::min(std::max(texW, widest() + 1.5f * m), room);
    const float h = std::min(std::max(texH, 6.4f * m), H * 0.92f);
    const float x = W / 2 - w / 2, y = H / 2 - h / 2;

    const int savedDepth = engine::GUI::depth;
    engine::GUI::depth = 0;
    if (background) engine::GUI::DrawTexture({x, y, w, h}, background);
    engine::GUI::Label({x, y + 0.13f * h, w, 0.2f * h}, texts_.title, title);
    engine::GUI::Label({x, y + 0.38f * h, w, 0.2f * h}, instruction_, message);
    engine::GUI::Label({x, y + 0.58f * h, w, 0.14f * h}, keyboard_, keys);
    engine::GUI::depth = savedDepth;
}

void ParentalLock::OnDisable() {
    engine::FingerGestures::OnFingerDown.Unsubscribe(downId_);
    engine::FingerGestures::OnFingerUp.Unsubscribe(upId_);
    engine::FingerGestures::OnTwoFingerSwipe.Unsubscribe(swipeId_);
}

void ParentalLock::OnDestroy() {
    // However the gate goes (closed, or swept away by a scene change), it answers once and
    // leaves room for the next one.
    gVisible = false;
    if (answered_) return;
    answered_ = true;
    if (auto callback = std::move(OnComplete)) callback(decision_.result());
}

ParentalLockSize ParentalLock::Size() const {
    return ParentalLockSizeFor(resolution, engine::Screen::width(), engine::Screen::height());
}

void ParentalLock::BeginClosing() {
    StopSequence("Closing");
    StartSequence(Closing(), "Closing");
}

engine::Sequence ParentalLock::Closing() {
    co_await engine::Seconds(kCloseDelay);
    guiActive = false;
    if (auto* dim = GetComponent<FullscreenOverlay>()) dim->SetEnabled(false);
    co_await engine::Seconds(kFadeDelay);
    if (!decision_.result()) StartRest();
    gVisible = false;
    engine::Destroy(gameObject());
}

}  // namespace game
