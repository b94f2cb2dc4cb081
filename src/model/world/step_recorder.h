#pragma once
// Test support: records every service call the world's day steps report to
// the step observer, with the game date of the call. One recorder at a
// time; it takes the observer over while it lives.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/step_observer.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

struct STEP_CALL {
    std::string service;
    int32_t id = 0;
    int32_t detail = 0;
    std::string date;  // "YYYYMMDD" of the current game, "" without one
};

class STEP_RECORDER {
public:
    STEP_RECORDER()
    {
        active = this;
        world_step_observer = record;
    }
    ~STEP_RECORDER()
    {
        world_step_observer = nullptr;
        active = nullptr;
    }
    STEP_RECORDER(const STEP_RECORDER&) = delete;
    STEP_RECORDER& operator=(const STEP_RECORDER&) = delete;

    // The calls as "service id" or, with a detail, "service id detail", in
    // order; only those of the services named, when any are.
    std::vector<std::string> texts(const std::vector<std::string>& services = {}) const
    {
        std::vector<std::string> found;
        for (const STEP_CALL& call : calls) {
            bool wanted = services.empty();
            for (const std::string& service : services)
                wanted = wanted || call.service == service;
            if (!wanted)
                continue;
            std::string text = call.service + " " + std::to_string(call.id);
            if (call.detail != 0)
                text += " " + std::to_string(call.detail);
            found.push_back(text);
        }
        return found;
    }
    // The services called on one date, in order, a service called several
    // times in a row listed once.
    std::vector<std::string> services_on(const std::string& date) const
    {
        std::vector<std::string> services;
        for (const STEP_CALL& call : calls)
            if (call.date == date && (services.empty() || services.back() != call.service))
                services.push_back(call.service);
        return services;
    }
    // The ids one service was called for, in order.
    std::vector<int32_t> ids_of(const std::string& service) const
    {
        std::vector<int32_t> ids;
        for (const STEP_CALL& call : calls)
            if (call.service == service)
                ids.push_back(call.id);
        return ids;
    }
    // The dates on which one service was called, each once, in order.
    std::vector<std::string> dates_of(const std::string& service) const
    {
        std::vector<std::string> dates;
        for (const STEP_CALL& call : calls)
            if (call.service == service && (dates.empty() || dates.back() != call.date))
                dates.push_back(call.date);
        return dates;
    }
    // The services called for one id, in order.
    std::vector<std::string> services_for(int32_t id) const
    {
        std::vector<std::string> services;
        for (const STEP_CALL& call : calls)
            if (call.id == id)
                services.push_back(call.service);
        return services;
    }

    std::vector<STEP_CALL> calls;

private:
    static void record(const char* service, int32_t id, int32_t detail)
    {
        STEP_CALL call;
        call.service = service;
        call.id = id;
        call.detail = detail;
        const WORLD* world = current_database ? current_database->world : nullptr;
        if (world) {
            char text[16];
            std::snprintf(text, sizeof text, "%04d%02d%02d", world->current_date.year % 10000,
                          world->current_date.month % 100, world->current_date.day % 100);
            call.date = text;
        }
        if (active)
            active->calls.push_back(call);
    }

    static inline STEP_RECORDER* active = nullptr;
};
