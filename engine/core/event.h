#pragma once
// Multicast event. Subscribers may subscribe or unsubscribe (themselves or others) while the
// event is being raised: an unsubscribed handler is not called again, a new one is first called
// by the next Invoke. Raising allocates nothing.
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

using SubscriptionId = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) {
        SubscriptionId id = ++lastId_;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        for (auto& entry : handlers_) {
            if (entry.id == id) {
                entry.id = 0;  // dead; compacted once no Invoke is running
                needsCompaction_ = true;
            }
        }
        Compact();
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].id == 0) continue;
            // A deque keeps this handler in place while it subscribes others.
            if (handlers_[i].handler) handlers_[i].handler(args...);
        }
        --depth_;
        Compact();
    }

    void Clear() {
        for (auto& entry : handlers_)
            entry.id = 0;
        needsCompaction_ = true;
        Compact();
    }

    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const auto& entry : handlers_)
            n += entry.id != 0;
        return n;
    }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
    };

    void Compact() {
        if (depth_ > 0 || !needsCompaction_) return;
        std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
        needsCompaction_ = false;
    }

    std::deque<Entry> handlers_;
    SubscriptionId lastId_ = 0;
    int depth_ = 0;
    bool needsCompaction_ = false;
};

}  // namespace engine
