#pragma once

#include <functional>
#include <memory>
#include <string>

namespace adverts {

/// Asks the player what an advert network may do with their data. House cards use none, so the service as it stands
/// has no form to offer; a network that does need consent overrides it. Errors are empty on success.
class ConsentService {
public:
    enum class Status { NotRequired, Required, Obtained };
    using Done = std::function<void(const std::string& error)>;

    struct Request {
        bool underAgeOfConsent = false;
    };
    struct Form {
        std::function<void(Done dismissed)> show;
    };

    virtual ~ConsentService() = default;

    virtual void Update(const Request&, Done done) { done(""); }
    virtual bool FormAvailable() const { return false; }
    virtual void LoadForm(std::function<void(Form, const std::string& error)> done) {
        done({}, "No consent form is available.");
    }
    virtual Status ConsentStatus() const { return Status::NotRequired; }
};

}  // namespace adverts
