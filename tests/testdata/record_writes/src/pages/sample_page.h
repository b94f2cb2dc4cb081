/*
 * Declares a page whose play writes a team that it doesn't own.
 */
#pragma once
#include "model/records.h"

class SAMPLE_PAGE {
public:
    void play();
    TEAM* team = nullptr;  // the model's
    void show(const TEAM& shown);
};
