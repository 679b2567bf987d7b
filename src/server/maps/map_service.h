#pragma once

#include "server/http/allowance.h"
#include "server/http/request.h"
#include "server/maps/map_store.h"

namespace server {

/// Answers the requests for maps and route records, and decides who may change what.
class MapService {
public:
    /// With an empty operator token nobody has the operator's rights.
    MapService(MapStore& store, const std::string& operatorToken);

    /// Throws `Refusal`.
    Reply Handle(const Request& request);

private:
    Reply List(const Request& request);
    Reply Upload(const Request& request);
    Reply Remove(const Request& request);
    Reply Vote(const Request& request);
    Reply Feature(const Request& request);
    Reply Picture(std::string_view fileName);
    Reply Route(const Request& request);

    bool FromOperator(const Request& request) const;
    void RequireRightToChange(const Request& request, const std::string& id);

    MapStore& store_;
    std::string operatorDigest_;
    // By address. A token is free to make, so it does not tell players apart.
    Allowance newMaps_;
    Allowance uploadBytes_;
    Allowance votes_;
    Allowance votesOnAMap_;  ///< By address and map.
    Allowance times_;
};

}  // namespace server
