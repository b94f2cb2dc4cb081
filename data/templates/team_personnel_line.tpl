<tr class="[%CLASS]"><td>[%Coach_Name]</td><td>[%Occupation]</td><td>[%Age]</td><td>[%Exp]</td><td>[%Salary]</td><td>[%YearsLeft]</td></tr>
