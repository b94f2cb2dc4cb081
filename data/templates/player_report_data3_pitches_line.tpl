<tr class="line[%LINE]"><td>[%PITCH]</td><td class="r[%CURRENTC]">[%CURRENT]</td><td class="r[%POTENTIALC]">[%POTENTIAL]</td></tr>
