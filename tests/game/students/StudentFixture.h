#pragma once

#include <algorithm>
#include <string>

#include "game/items/CharacterStats.h"
#include "game/items/InventoryFixture.h"
#include "game/night/NightGameManager.h"
#include "game/night/effects/StudentEffect.h"
#include "game/night/students/InteractableStudent.h"

namespace afterhours {

// The first turn of a real night, with an empty room and an empty bag.
class StudentFixture : public InventoryFixture {
protected:
    void SetUp() override {
        Play("include common/start-ultra-fast.play");
        for (InteractableStudent* student : Night().ActiveStudents()) student->Deactivate();
        Bag().ClearAll();
    }

    static NightGameManager& Night() { return *NightGameManager::Instance; }

    template <class T>
    static T& Cast() {
        return *Ref<T>(Night().FindRegisteredStudent<T>());
    }

    // Brings a student into the room with none of their own effects at work.
    static InteractableStudent& Plain(const std::string& name) {
        InteractableStudent& student = *Ref(Night().FindRegisteredStudentByName(name));
        for (StudentEffect* effect : student.GetAllEffects()) effect->effectEnabled = false;
        student.EnterRoom();
        return student;
    }

    // The student's own effect of that class, or a new one.
    template <class T>
    static T& With(InteractableStudent& student) {
        T& effect = student.Owner().GetOrAdd<T>();
        effect.effectEnabled = true;
        student.RefreshEffects();
        return effect;
    }

    static void SetNeeds(InteractableStudent& student, float hunger, float thirst) {
        student.Stats()->SetHunger(hunger);
        student.Stats()->SetThirst(thirst);
    }

    static int Topics(InteractableStudent& student, float affection) {
        student.Stats()->SetAffection(affection);
        return static_cast<int>(
            std::ranges::count_if(student.BuildRoomDialogue()->Options, &RoomDialogueOption::Available));
    }

    // Reads on to each button in turn, and taps it.
    void Say(std::initializer_list<std::string> labels) {
        for (const std::string& label : labels) Play("read\ntap \"" + label + "\"");
    }

    void GoToTurn(int turn) {
        while (Night().CurrentTurn() < turn) Night().NextTurn();
    }
};

}  // namespace afterhours
