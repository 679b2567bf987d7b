#include "engine/storage/prefs.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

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

/// Every value, in memory, and a thread that keeps the file in step with it.
class Store {
public:
    Store()
        : file(Paths::Data() / "preferences.db"),
          values(file.Load()),
          writer_([this](std::stop_token stop) { Write(stop); }) {}
    ~Store() { HandOver(); }

    void Set(const std::string& key, const Value& value) {
        const auto found = values.find(key);
        if (value == (found == values.end() ? Value() : found->second)) return;
        thisFrame_[key] = values[key] = value;
        if (value.index() == 0) values.erase(key);
    }

    void HandOver() {
        if (thisFrame_.empty()) return;
        const std::scoped_lock lock(mutex_);
        KeepUnder(thisFrame_, std::move(unwritten_));
        unwritten_ = std::exchange(thisFrame_, {});
    }

    PrefsFile file;
    Values values;

private:
    void Write(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        for (bool last = false; !last;) {
            wake_.wait_for(lock, stop, kWriteInterval, [] { return false; });
            last = stop.stop_requested();
            Values changes = std::exchange(unwritten_, {});
            lock.unlock();
            const bool stored = changes.empty() || file.Store(changes);
            lock.lock();
            if (!stored) KeepUnder(unwritten_, std::move(changes));
        }
    }

    Values thisFrame_;
    Values unwritten_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread writer_;
};

std::unique_ptr<Store> store;
std::function<void(const std::string&, const std::type_info&)> readListener;

Store& Open() {
    if (!store) store = std::make_unique<Store>();
    return *store;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    if (readListener) readListener(key, typeid(T));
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
    Open().Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Open().Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Open().Set(key, value);
}

bool HasKey(const std::string& key) {
    return Open().values.contains(key);
}

void DeleteKey(const std::string& key) {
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

std::optional<std::filesystem::path> SetAsideFile() {
    return Open().file.setAside;
}

void EndFrame() {
    if (store) store->HandOver();
}

void Close() {
    store.reset();
}

}  // namespace Prefs
