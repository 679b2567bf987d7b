#include "engine/storage/prefs.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_file.h"

namespace Prefs {
namespace {

using Value = PrefsFile::Value;
using Values = PrefsFile::Values;

constexpr std::chrono::milliseconds kWriteInterval(250);

/// Adds the entries of `older` that `newer` does not replace.
void KeepUnder(Values& newer, Values older) {
    newer.merge(older);
}

/// Every value, in memory, and a thread that keeps the file in step with it. When the file cannot be opened, or a write
/// fails, nothing is dropped: the changes wait in memory, and the thread tries again until it can store them.
class Store {
public:
    Store()
        : file(Paths::Data() / "preferences.db"),
          values(file.Load()),
          saving_(file.IsOpen()),
          writer_([this](std::stop_token stop) { Write(stop); }) {
        if (!file.IsOpen()) Log::Warning("Progress is kept in memory until the saved data can be opened");
    }
    ~Store() { HandOver(); }

    void Set(const std::string& key, const Value& value) {
        changed_.insert(key);
        const auto found = values.find(key);
        if (value == (found == values.end() ? Value() : found->second)) return;
        thisFrame_[key] = values[key] = value;
        if (value.index() == 0) values.erase(key);
    }

    void HandOver() {
        const std::scoped_lock lock(mutex_);
        // A file that opened late holds what earlier sessions stored. What this one has changed stays as it is.
        for (auto& [key, value] : std::exchange(arrived_, {})) {
            if (!changed_.contains(key)) values[key] = std::move(value);
        }
        if (thisFrame_.empty()) return;
        KeepUnder(thisFrame_, std::move(unwritten_));
        unwritten_ = std::exchange(thisFrame_, {});
    }

    bool Saving() const { return saving_; }
    /// Whether everything reached the file. Waits a little for a lock or a full disk to pass.
    bool Finish() {
        HandOver();
        writer_.request_stop();
        wake_.notify_all();
        writer_.join();
        return everythingStored_;
    }

    PrefsFile file;
    Values values;

private:
    void Write(const std::stop_token& stop) {
        constexpr auto kPatienceAtTheEnd = std::chrono::seconds(3);
        std::optional<std::chrono::steady_clock::time_point> giveUp;
        std::unique_lock lock(mutex_);
        while (true) {
            if (!stop.stop_requested()) wake_.wait_for(lock, stop, kWriteInterval, [] { return false; });
            Values changes = std::exchange(unwritten_, {});
            lock.unlock();
            std::optional<Values> opened;
            if (!file.IsOpen()) opened = file.Load();
            const bool stored = file.IsOpen() && (changes.empty() || file.Store(changes));
            lock.lock();
            if (opened && file.IsOpen()) {
                Log::Info("The saved data could be opened at last");
                arrived_ = std::move(*opened);
            }
            if (!stored) KeepUnder(unwritten_, std::move(changes));
            saving_ = stored;
            everythingStored_ = stored && unwritten_.empty();
            if (!stop.stop_requested()) continue;

            // The last changes are in. A lock or a full disk may yet pass.
            const auto now = std::chrono::steady_clock::now();
            if (!giveUp) giveUp = now + kPatienceAtTheEnd;
            if (everythingStored_ || now >= *giveUp) break;
            lock.unlock();
            std::this_thread::sleep_for(kWriteInterval);
            lock.lock();
        }
        if (!everythingStored_) Log::Error("The changes since the saved data was last written are lost");
    }

    Values thisFrame_;
    Values unwritten_;
    Values arrived_;                 ///< From a file that has opened late, for the main thread.
    std::set<std::string> changed_;  ///< Every key written this session.
    std::atomic<bool> saving_;
    bool everythingStored_ = false;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread writer_;
};

std::unique_ptr<Store> store;
std::function<void(const std::string&, const std::type_info&)> readListener;
std::function<void(const std::string&)> keyListener;

void Heard(const std::string& key) {
    if (keyListener) keyListener(key);
}

Store& Open() {
    if (!store) store = std::make_unique<Store>();
    return *store;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    if (readListener) readListener(key, typeid(T));
    Heard(key);
    const Values& values = Open().values;
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

int GetCount(const std::string& key, int fallback) {
    constexpr int kLargest = 1'000'000'000;
    return std::clamp(GetInt(key, fallback), 0, kLargest);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

void SetInt(const std::string& key, int value) {
    Heard(key);
    Open().Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Heard(key);
    Open().Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Heard(key);
    Open().Set(key, value);
}

bool HasKey(const std::string& key) {
    Heard(key);
    return Open().values.contains(key);
}

void DeleteKey(const std::string& key) {
    Heard(key);
    Open().Set(key, {});
}

void DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Open().values) keys.push_back(key);
    return keys;
}

void ListenToReads(std::function<void(const std::string&, const std::type_info&)> listener) {
    readListener = std::move(listener);
}

void ListenToKeys(std::function<void(const std::string&)> listener) {
    keyListener = std::move(listener);
}

std::optional<std::filesystem::path> SetAsideFile() {
    return Open().file.setAside;
}

void EndFrame() {
    if (store) store->HandOver();
}

bool Saving() {
    return !store || store->Saving();
}

bool Close() {
    const bool stored = !store || store->Finish();
    store.reset();
    return stored;
}

}  // namespace Prefs
