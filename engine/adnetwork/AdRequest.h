#pragma once
// What a load asks the network for: keywords, whether the audience is children, and extra
// key-value pairs (such as the highest content rating the app accepts). Built with
// AdRequest::Builder.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AdRequest {
    std::vector<std::string> keywords;
    std::optional<bool> childDirected;  // none: the request does not say
    std::map<std::string, std::string> extras;

    class Builder;
};

class AdRequest::Builder {
public:
    Builder& AddKeyword(std::string keyword) {
        request_.keywords.push_back(std::move(keyword));
        return *this;
    }
    Builder& TagForChildDirectedTreatment(bool tag) {
        request_.childDirected = tag;
        return *this;
    }
    Builder& AddExtra(std::string key, std::string value) {
        request_.extras[std::move(key)] = std::move(value);
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

}  // namespace engine
