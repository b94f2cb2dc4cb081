<tr class="[%CLASS]"><td>[%Pos]</td><td><a href="../coaches/coach_[%Coach_ID].html">[%Coach_Name]</a></td><td>[%Age]</td><td>[%Experience]</td></tr>
