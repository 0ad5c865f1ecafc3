#pragma once

namespace afterhours {

// A registered room object that can call a classmate to the door.
class IKnockCaller {
public:
    // True once for a call that is due by this turn: the draw then puts a classmate at the head of the queue.
    virtual bool TryConsumeForcedStudentKnock(int currentTurn) = 0;

protected:
    ~IKnockCaller() = default;
};

}  // namespace afterhours
