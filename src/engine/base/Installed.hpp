#pragma once

#include <stdexcept>

namespace engine {

/// Base of a service that the whole program shares. The service has an ordinary owner (the application, or a test
/// that makes its own) and can be reached through `get()` for exactly as long as that owner keeps it.
template <class Service>
class Installed {
public:
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    static Service* find() { return static_cast<Service*>(s_installed); }

    static Service& get() {
        if (!s_installed) throw std::logic_error("a service is used outside its owner's lifetime");
        return *find();
    }

protected:
    Installed() {
        if (s_installed) throw std::logic_error("a service is installed twice");
        s_installed = this;
    }
    ~Installed() { s_installed = nullptr; }

private:
    static inline Installed* s_installed = nullptr;
};

} // namespace engine
