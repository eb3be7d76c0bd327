#pragma once

#include <vector>

#include "core/event_card.h"
#include "core/service.h"

// The event catalogue: constant data, the same cards for the whole run, reached
// through the plain functions below. The service object only marks the
// catalogue's place in the start-up order.
class EventDatabase : public Service<EventDatabase> {
public:
    EventDatabase();

    // The lists themselves, never copies: a scheduled card is the catalogue's record.
    static const std::vector<EventCard> &get_coup_events();
    static const std::vector<EventCard> &get_government_events();
    // Either list; nullptr for an unknown id.
    static const EventCard *find_event(const QString &id);
};
