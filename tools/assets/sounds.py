"""Turns the sources under assets/sounds into the clips the game asks for."""


def all_jobs():
    return []
