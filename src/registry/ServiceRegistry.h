#pragma once
// The mechanics of the app's registry of long-lived services, by interface type.
//
// Sections:
//   1. The three kinds of service: utilities (no initialisation step), models and systems
//      (an initialisation step, and a back-reference to the registry for it)
//   2. ServiceRegistry: registration, look-up, and initialisation
//
// TolvarApp (the one registry of the process) derives from this and fixes what is registered.
// Header-only on purpose: the statistics model lives with the round and the service stand-ins
// in services, neither of which links the shell; they need these declarations only.
//
// Main thread only.

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"

namespace tolvar {

class ServiceRegistry;

// ---- 1. Kinds of service -----------------------------------------------------------------------

class IUtility {
public:
    virtual ~IUtility() = default;
};

// A model or a system: initialised once by the registry, after every registration.
class RegistryService {
public:
    virtual ~RegistryService() = default;

    // The initialisation step. Other services are reached through Registry(); every service is
    // registered by then, though not every one is initialised yet.
    virtual void Init() = 0;

    void SetRegistry(ServiceRegistry& registry) { registry_ = &registry; }
    // Set before Init runs and never reseated.
    ServiceRegistry& Registry() const { return *registry_; }

private:
    ServiceRegistry* registry_ = nullptr;
};

// Holds persistent state; every model is initialised before any system.
class IModel : public RegistryService {};
// Holds behaviour; may read models in its initialisation step.
class ISystem : public RegistryService {};

// ---- 2. ServiceRegistry ------------------------------------------------------------------------

class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // Systems first, then models, then utilities, each newest first: a service may hold
    // references to the ones registered before it.
    virtual ~ServiceRegistry() {
        for (auto it = ownedSystems_.rbegin(); it != ownedSystems_.rend(); ++it) it->reset();
        for (auto it = ownedModels_.rbegin(); it != ownedModels_.rend(); ++it) it->reset();
        for (auto it = ownedUtilities_.rbegin(); it != ownedUtilities_.rend(); ++it) it->reset();
    }

    // The instance registered under interface I, or null.
    template <class I>
    I* FindUtility() const { return static_cast<I*>(Find(utilities_, typeid(I))); }
    template <class I>
    I* FindModel() const { return static_cast<I*>(Find(models_, typeid(I))); }
    template <class I>
    I* FindSystem() const { return static_cast<I*>(Find(systems_, typeid(I))); }

    // The same, for a service the registry is known to hold. Asking for one it does not hold is
    // a fault in the code (the registrations are fixed), so it logs and stops the program.
    template <class I>
    I& GetUtility() const { return Require(FindUtility<I>(), "GetUtility", typeid(I)); }
    template <class I>
    I& GetModel() const { return Require(FindModel<I>(), "GetModel", typeid(I)); }
    template <class I>
    I& GetSystem() const { return Require(FindSystem<I>(), "GetSystem", typeid(I)); }

    // Registration under interface I. A second registration under the same interface is a fault
    // in the code: it is logged and the first one stays (the new object is kept alive, unused,
    // so the returned reference stays valid). A model or system registered after
    // InitialiseServices() is initialised at once.
    template <class I, class Impl>
    Impl& RegisterUtility(std::unique_ptr<Impl> service) {
        static_assert(std::is_base_of_v<IUtility, I> && std::is_base_of_v<I, Impl>);
        Impl& ref = *service;
        if (Claim(utilities_, typeid(I), static_cast<I*>(&ref), "RegisterUtility")) {
            order_.emplace_back(typeid(I));
        }
        ownedUtilities_.push_back(std::move(service));
        return ref;
    }

    template <class I, class Impl>
    Impl& RegisterModel(std::unique_ptr<Impl> service) {
        static_assert(std::is_base_of_v<IModel, Impl> && std::is_base_of_v<I, Impl>);
        Impl& ref = *service;
        ownedModels_.push_back(std::move(service));
        Enrol(models_, typeid(I), static_cast<I*>(&ref), ref, "RegisterModel");
        return ref;
    }

    template <class I, class Impl>
    Impl& RegisterSystem(std::unique_ptr<Impl> service) {
        static_assert(std::is_base_of_v<ISystem, Impl> && std::is_base_of_v<I, Impl>);
        Impl& ref = *service;
        ownedSystems_.push_back(std::move(service));
        Enrol(systems_, typeid(I), static_cast<I*>(&ref), ref, "RegisterSystem");
        return ref;
    }

    // Runs the initialisation step of every model, then of every system, each in registration
    // order and each once; later calls do nothing.
    void InitialiseServices() {
        if (initialised_) return;
        initialised_ = true;
        for (const Entry& e : models_) e.member->Init();
        for (const Entry& e : systems_) e.member->Init();
    }

    bool IsInitialised() const { return initialised_; }

    // Interfaces in the order they were registered, all kinds together.
    const std::vector<std::type_index>& RegistrationOrder() const { return order_; }

private:
    struct Entry {
        std::type_index type;
        void* service;             // the interface I part of the object
        RegistryService* member;   // null for utilities
    };

    static void* Find(const std::vector<Entry>& entries, const std::type_index& type) {
        for (const Entry& e : entries) {
            if (e.type == type) return e.service;
        }
        return nullptr;
    }

    template <class I>
    static I& Require(I* service, const char* operation, const std::type_info& type) {
        if (service == nullptr) {
            Log::Error(std::string("[ServiceRegistry] ") + operation + ": nothing is registered under " +
                       type.name());
            std::abort();
        }
        return *service;
    }

    bool Claim(std::vector<Entry>& entries, const std::type_info& type, void* service,
               const char* operation, RegistryService* member = nullptr) {
        if (Find(entries, type) != nullptr) {
            Log::Error(std::string("[ServiceRegistry] ") + operation + ": " + type.name() +
                       " is registered already; the first registration stays");
            return false;
        }
        entries.push_back(Entry{std::type_index(type), service, member});
        return true;
    }

    void Enrol(std::vector<Entry>& entries, const std::type_info& type, void* service,
               RegistryService& member, const char* operation) {
        if (!Claim(entries, type, service, operation, &member)) return;
        order_.emplace_back(type);
        member.SetRegistry(*this);
        if (initialised_) member.Init();
    }

    std::vector<Entry> utilities_;
    std::vector<Entry> models_;
    std::vector<Entry> systems_;
    std::vector<std::type_index> order_;
    std::vector<std::unique_ptr<IUtility>> ownedUtilities_;
    std::vector<std::unique_ptr<RegistryService>> ownedModels_;
    std::vector<std::unique_ptr<RegistryService>> ownedSystems_;
    bool initialised_ = false;
};

}  // namespace tolvar
