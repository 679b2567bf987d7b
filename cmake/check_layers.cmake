# Fails the build when a layer includes one that it must not know.
function(forbid layer others)
    execute_process(COMMAND grep -srnE "#include \"(${others})/" ${SRC}/${layer} OUTPUT_VARIABLE found)
    if(found)
        message(FATAL_ERROR "These includes point the wrong way:\n${found}")
    endif()
endfunction()

forbid(engine "protocol|platform|server|game|content|app")
forbid(protocol "engine|platform|server|game|content|app")
forbid(server "engine|platform|game|content|app")
forbid(platform "server|game|content|app")
forbid(game "server|content|app")
forbid(content "server|app")

# Fails the build when one of the folders of game named in `lower` includes one named in `higher`.
function(keep_below lower higher)
    string(REPLACE "|" ";" folders "${lower}")
    foreach(folder ${folders})
        forbid(game/${folder} "game/(${higher})")
    endforeach()
endfunction()

# Inside game, the subsystems stand in this order, lowest first. Folders on one line may include one another and
# anything below, never anything above.
set(game_order
    "foundation"
    "terrain"
    "vehicle|suspension|garage|hud|multiplayer|activities"
    "ground"
    "services"
    "maps"  # The community maps, and what a map is made of, from which the editor builds.
    "career|editor|hub")
file(GLOB folders RELATIVE ${SRC}/game LIST_DIRECTORIES true ${SRC}/game/*)
list(JOIN game_order "|" placed)
foreach(folder ${folders})
    if(IS_DIRECTORY ${SRC}/game/${folder} AND NOT folder MATCHES "^(${placed})$")
        message(FATAL_ERROR "game/${folder} has no place in the order of game's subsystems in ${CMAKE_CURRENT_LIST_FILE}.")
    endif()
endforeach()
set(above ${game_order})
foreach(level ${game_order})
    list(REMOVE_AT above 0)
    if(above)
        list(JOIN above "|" higher)
        keep_below("${level}" "${higher}")
    endif()
endforeach()

# The driven world is one step because its classes hold and call one another: the vehicle holds the garage's body
# parts switcher and vehicle data manager and the room's network view, and works the driving screen and the camera; the
# suspension reads the body parts; the garage keeps the player's network view and strips a dummy's; and the driving
# screen presses the races' buttons and shows their goals and payments. Inside it the folders stand in the order
# vehicle, suspension, garage, hud, multiplayer, activities, and the lines below forbid every include against that
# order but those links.
# The suspension poses what the vehicle's wheels do, and a race hears of the vehicle, the suspension, the garage, the
# room and the ground through their events: the vehicle includes nothing of its suspension, and none of them the races.
keep_below("vehicle" "suspension")
keep_below("ground|vehicle|suspension|garage|multiplayer" "activities")
# A network view poses the suspension from what it receives; the suspension knows neither the room nor the screen.
keep_below("suspension" "hud|multiplayer")
# The garage's loader tells the screen and the camera what it does through its events.
keep_below("garage" "hud")
# The network view shows the room's requests and names on the screen, which includes nothing of the room.
keep_below("hud" "multiplayer")
