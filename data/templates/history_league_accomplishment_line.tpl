<tr class="[%CLASS]"><td class="[%ALIGN]">[%DATE]</td><td class="[%ALIGN]"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td class="[%ALIGN]">[%VALUE]</td></tr>
